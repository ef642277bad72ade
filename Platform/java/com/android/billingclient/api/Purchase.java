package com.android.billingclient.api;

import java.util.ArrayList;
import java.util.List;

/**
 * A purchase as the billing library reports it, standing in for the library's class
 * with the getters the native store service reads. Immutable.
 */
public final class Purchase {
    public static final int PURCHASED = 1;
    public static final int PENDING = 2;

    private final String orderId;
    private final String packageName;
    private final List<String> products;
    private final int purchaseState;
    private final long purchaseTime;
    private final String purchaseToken;
    private final int quantity;
    private final String signature;
    private final boolean acknowledged;
    private final boolean autoRenewing;
    private final String developerPayload;

    public Purchase(String orderId, String packageName, List<String> products, int purchaseState,
                    long purchaseTime, String purchaseToken, int quantity, String signature,
                    boolean acknowledged, boolean autoRenewing, String developerPayload) {
        this.orderId = orderId;
        this.packageName = packageName;
        this.products = new ArrayList<>(products);
        this.purchaseState = purchaseState;
        this.purchaseTime = purchaseTime;
        this.purchaseToken = purchaseToken;
        this.quantity = quantity;
        this.signature = signature;
        this.acknowledged = acknowledged;
        this.autoRenewing = autoRenewing;
        this.developerPayload = developerPayload;
    }

    public String getOrderId() {
        return orderId;
    }

    public String getPackageName() {
        return packageName;
    }

    public List<String> getProducts() {
        return new ArrayList<>(products);
    }

    public int getPurchaseState() {
        return purchaseState;
    }

    public long getPurchaseTime() {
        return purchaseTime;
    }

    public String getPurchaseToken() {
        return purchaseToken;
    }

    public int getQuantity() {
        return quantity;
    }

    public String getSignature() {
        return signature;
    }

    public boolean isAcknowledged() {
        return acknowledged;
    }

    public boolean isAutoRenewing() {
        return autoRenewing;
    }

    public String getDeveloperPayload() {
        return developerPayload;
    }
}
