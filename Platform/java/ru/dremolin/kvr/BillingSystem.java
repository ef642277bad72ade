package ru.dremolin.kvr;

import com.android.billingclient.api.ProductDetails;
import com.android.billingclient.api.Purchase;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Deque;
import java.util.List;

/**
 * The app's billing bridge, standing in for the platform's billing library: the native
 * store service calls initialize, queryProductDetails, launchBillingFlow, queryPurchases
 * and consumePurchase, and each call is recorded on the activity as "BillingSystem.<method>"
 * with its argument after a ":" (product ids joined by ","). A test plays the store
 * through the static methods: it lists the store's products and the purchases the user
 * owns, and answers each call when it wants to. Every answer calls the native callback
 * on a billing thread of its own, as the library does, and returns once that call has
 * returned; the native side then has the answer queued for its engine thread.
 */
public class BillingSystem {
    /** The package name every scripted purchase carries. */
    public static final String PACKAGE_NAME = "ru.dremolin.kvr";

    private static BillingSystem latest;
    private static final List<ProductDetails> catalogue = new ArrayList<>();
    private static final List<Purchase> owned = new ArrayList<>();

    private String[] askedProductIds = new String[0];
    private final Deque<String> tokensToConsume = new ArrayDeque<>();

    public BillingSystem() {
        synchronized (BillingSystem.class) {
            latest = this;
        }
    }

    // ---- What the native side calls.

    public void initialize() {
        AppActivity.record("BillingSystem.initialize");
    }

    public void queryProductDetails(String[] productIds) {
        AppActivity.record("BillingSystem.queryProductDetails:" + String.join(",", productIds));
        synchronized (this) {
            askedProductIds = productIds.clone();
        }
    }

    public void launchBillingFlow(String productId) {
        AppActivity.record("BillingSystem.launchBillingFlow:" + productId);
    }

    public void queryPurchases() {
        AppActivity.record("BillingSystem.queryPurchases");
    }

    public void consumePurchase(String purchaseToken) {
        AppActivity.record("BillingSystem.consumePurchase:" + purchaseToken);
        synchronized (this) {
            tokensToConsume.add(purchaseToken);
        }
    }

    // ---- Scripting, for tests.

    /** A product of the store with a one-time price. */
    public static synchronized void addProduct(String productId, String title, String description,
                                               long priceAmountMicros, String formattedPrice, String currency) {
        catalogue.add(new ProductDetails(productId, "inapp", title, title, description,
                new ProductDetails.OneTimePurchaseOfferDetails(formattedPrice, priceAmountMicros, currency)));
    }

    /** A product of the store that has no one-time price. */
    public static synchronized void addProductWithoutOffer(String productId, String title) {
        catalogue.add(new ProductDetails(productId, "subs", title, title, "", null));
    }

    /** A purchase the user owns and has not had consumed; `productId` null: none named. */
    public static synchronized void ownPurchase(String purchaseToken, String productId) {
        owned.add(purchase(purchaseToken, productId));
    }

    public static void answerSetup(int code, String message) {
        BillingSystem bridge = latest();
        onBillingThread(() -> bridge.onBillingSetupFinishedJNI(code, message));
    }

    /** The store's products that the last query asked for, in the store's order. */
    public static void answerProductDetails(int code, String message) {
        BillingSystem bridge = latest();
        List<String> asked;
        synchronized (bridge) {
            asked = Arrays.asList(bridge.askedProductIds);
        }
        List<ProductDetails> found = new ArrayList<>();
        synchronized (BillingSystem.class) {
            for (ProductDetails details : catalogue) {
                if (code == 0 && asked.contains(details.getProductId())) {
                    found.add(details);
                }
            }
        }
        ProductDetails[] answer = found.toArray(new ProductDetails[0]);
        onBillingThread(() -> bridge.onProductDetailsResponseJNI(code, message, answer));
    }

    /** The billing screen closes: with code 0 the user bought the product under `purchaseToken`. */
    public static void answerPurchase(int code, String message, String purchaseToken, String productId) {
        BillingSystem bridge = latest();
        Purchase[] answer = code == 0 ? new Purchase[] {purchase(purchaseToken, productId)} : new Purchase[0];
        if (code == 0) {
            synchronized (BillingSystem.class) {
                owned.add(answer[0]);
            }
        }
        onBillingThread(() -> bridge.onPurchasesUpdatedJNI(code, message, answer));
    }

    /** Every purchase the user owns. */
    public static void answerQueryPurchases(int code, String message) {
        BillingSystem bridge = latest();
        Purchase[] answer;
        synchronized (BillingSystem.class) {
            answer = owned.toArray(new Purchase[0]);
        }
        onBillingThread(() -> bridge.onQueryPurchasesJNI(code, message, answer));
    }

    /** The oldest consumption asked for; with code 0 the purchase is no longer owned. */
    public static void answerConsume(int code, String message) {
        BillingSystem bridge = latest();
        String token;
        synchronized (bridge) {
            token = bridge.tokensToConsume.poll();
        }
        if (token == null) {
            throw new IllegalStateException("no consumption was asked for");
        }
        if (code == 0) {
            synchronized (BillingSystem.class) {
                owned.removeIf(p -> p.getPurchaseToken().equals(token));
            }
        }
        onBillingThread(() -> bridge.onConsumeResponseJNI(code, message, token));
    }

    /** The tokens owned by the user, in the order bought. */
    public static synchronized String[] ownedTokens() {
        return owned.stream().map(Purchase::getPurchaseToken).toArray(String[]::new);
    }

    /** No bridge, no products, nothing owned. */
    public static synchronized void reset() {
        latest = null;
        catalogue.clear();
        owned.clear();
    }

    private static Purchase purchase(String purchaseToken, String productId) {
        List<String> products = productId != null ? List.of(productId) : Collections.emptyList();
        return new Purchase("GPA." + purchaseToken, PACKAGE_NAME, products, Purchase.PURCHASED,
                System.currentTimeMillis(), purchaseToken, 1, "signature", false, false, "");
    }

    private static synchronized BillingSystem latest() {
        if (latest == null) {
            throw new IllegalStateException("no BillingSystem bridge was made");
        }
        return latest;
    }

    private static void onBillingThread(Runnable answer) {
        Thread thread = new Thread(answer, "billing");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private native void onBillingSetupFinishedJNI(int code, String message);

    private native void onProductDetailsResponseJNI(int code, String message, ProductDetails[] details);

    private native void onQueryPurchasesJNI(int code, String message, Purchase[] purchases);

    private native void onPurchasesUpdatedJNI(int code, String message, Purchase[] purchases);

    private native void onConsumeResponseJNI(int code, String message, String purchaseToken);
}
