package gameserver;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;

import java.io.IOException;
import java.io.OutputStream;
import java.net.BindException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;

/**
 * The update location on the desktop: a plain HTTP server on the loopback interface
 * (the JDK's own) that serves the files of one folder by GET, as the game's update
 * host serves the server status file, the packs' version files and the packs. Paths
 * that leave the folder, folders, links and anything else answer 404. One server per
 * JVM; the host starts it before the game and it stops with the JVM.
 */
public final class UpdateLocationServer {
    /** A port another run holds is waited for this long before giving up. */
    private static final long BIND_WAIT_MILLIS = 60_000;
    private static final long BIND_RETRY_MILLIS = 200;

    private static HttpServer server;
    private static Path root;

    private UpdateLocationServer() {
    }

    /**
     * Serves `folder` on 127.0.0.1 at `port` (0: any free one) in place of any server
     * started before. The bound port, or -1 when the folder is missing or no port came
     * free in time.
     */
    public static synchronized int start(String folder, int port) {
        stop();
        Path base = Path.of(folder).toAbsolutePath().normalize();
        if (!Files.isDirectory(base)) {
            System.err.println("UpdateLocationServer -> folder not found [" + folder + "]");
            return -1;
        }
        long deadline = System.currentTimeMillis() + BIND_WAIT_MILLIS;
        while (true) {
            try {
                InetSocketAddress address = new InetSocketAddress(InetAddress.getLoopbackAddress(), port);
                HttpServer bound = HttpServer.create(address, 16);
                root = base;
                bound.createContext("/", UpdateLocationServer::answer);
                bound.start();
                server = bound;
                return bound.getAddress().getPort();
            } catch (BindException busy) {
                if (System.currentTimeMillis() >= deadline) {
                    System.err.println("UpdateLocationServer -> port " + port + " stays taken");
                    return -1;
                }
                try {
                    Thread.sleep(BIND_RETRY_MILLIS);
                } catch (InterruptedException interrupted) {
                    Thread.currentThread().interrupt();
                    return -1;
                }
            } catch (IOException failed) {
                System.err.println("UpdateLocationServer -> cannot listen [" + failed.getMessage() + "]");
                return -1;
            }
        }
    }

    public static synchronized void stop() {
        if (server != null) {
            server.stop(0);
            server = null;
        }
    }

    private static void answer(HttpExchange exchange) throws IOException {
        try (exchange) {
            Path file = resolve(exchange.getRequestURI());
            if (!"GET".equals(exchange.getRequestMethod()) || file == null) {
                byte[] body = "not found".getBytes(StandardCharsets.UTF_8);
                exchange.sendResponseHeaders(404, body.length);
                try (OutputStream out = exchange.getResponseBody()) {
                    out.write(body);
                }
                return;
            }
            byte[] body = Files.readAllBytes(file);
            exchange.sendResponseHeaders(200, body.length);
            try (OutputStream out = exchange.getResponseBody()) {
                out.write(body);
            }
        }
    }

    /** The regular file the request names inside the folder, or null. */
    private static Path resolve(URI uri) {
        String path = uri.getPath();
        if (path == null || path.isEmpty()) {
            return null;
        }
        Path file = root.resolve(path.substring(1)).normalize();
        if (!file.startsWith(root) || !Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS)) {
            return null;
        }
        return file;
    }
}
