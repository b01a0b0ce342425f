/*
 * Declares the one-character UART output function that the firmware defines.
 */
#ifndef VXUART_H_
#define VXUART_H_

void uart_putc(char c);

#endif /* VXUART_H_ */
