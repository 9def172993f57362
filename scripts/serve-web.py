#!/usr/bin/env python3
"""Serves the web build (build-web/ by default) on 127.0.0.1 for playing and testing it.

The game's threads need a cross-origin isolated page, so every answer carries the two headers
that grant it (Cross-Origin-Opener-Policy and Cross-Origin-Embedder-Policy); --no-isolation
leaves them out, as a careless host would, to see the page say what is missing. The game's
files get their proper types (a wasm module is compiled while it streams in only when it is
served as application/wasm), and nothing is cached, so a rebuilt folder is seen at the next
reload. With --port 0 a free port is chosen; the first line printed names the address.
"""

import argparse
import functools
import http.server
import pathlib
import sys

kRepository = pathlib.Path(__file__).resolve().parent.parent

kTypes = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".html": "text/html; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".mp3": "audio/mpeg",
    ".ttf": "font/ttf",
}

kIsolationHeaders = (
    ("Cross-Origin-Opener-Policy", "same-origin"),
    ("Cross-Origin-Embedder-Policy", "require-corp"),
    ("Cross-Origin-Resource-Policy", "same-origin"),
)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **kTypes}
    protocol_version = "HTTP/1.1"  # keeps connections open across the content's many requests

    def __init__(self, *args, isolation, quiet, **kwargs):
        self.isolation = isolation
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def end_headers(self):
        if self.isolation:
            for name, value in kIsolationHeaders:
                self.send_header(name, value)
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)

    def copyfile(self, source, outputfile):
        # A page reloaded mid-download drops its connection; that is no fault of the server.
        try:
            super().copyfile(source, outputfile)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=str(kRepository / "build-web"),
                        help="the folder to serve (default: build-web/ of this clone)")
    parser.add_argument("--port", type=int, default=8080,
                        help="the port on 127.0.0.1 (default 8080; 0 chooses a free one)")
    parser.add_argument("--no-isolation", action="store_true",
                        help="leave out the cross-origin isolation headers that threads need")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    options = parser.parse_args()

    folder = pathlib.Path(options.folder).resolve()
    if not folder.is_dir():
        sys.exit(f"serve-web: {folder} is not a folder (scripts/web.sh builds build-web/)")
    handler = functools.partial(Handler, directory=str(folder), isolation=not options.no_isolation,
                                quiet=options.quiet)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        sys.exit(f"serve-web: cannot listen on 127.0.0.1:{options.port}: {error.strerror}")
    host, port = server.server_address[:2]
    isolation = "without the isolation headers" if options.no_isolation else "cross-origin isolated"
    print(f"serving {folder} at http://{host}:{port}/ ({isolation})", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
