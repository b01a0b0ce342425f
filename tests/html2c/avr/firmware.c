/* The firmware around a generated page: sends the page once on UART 0 and answers each
 * parameter marker with "[P" index "]", then sleeps with interrupts off, which ends the
 * simulation. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <stdint.h>

#include "page.h"
#include "VX_USART/vxuart.h"

void uart_putc(char c)
{
    while (!(UCSR0A & (1 << UDRE0)))
        ;
    UDR0 = (uint8_t)c;
}

static void on_parameter(uint8_t index)
{
    char digits[3];
    uint8_t count = 0;
    do {
        digits[count++] = (char)('0' + index % 10);
        index /= 10;
    } while (index);
    uart_putc('[');
    uart_putc('P');
    while (count)
        uart_putc(digits[--count]);
    uart_putc(']');
}

int main(void)
{
    UBRR0H = 0;
    UBRR0L = 0;
    UCSR0A = (1 << U2X0);
    UCSR0B = (1 << TXEN0);
    UCSR0C = (1 << UCSZ01) | (1 << UCSZ00);
    SendParamWeb(PAGE_VARIABLE, on_parameter);
    while (!(UCSR0A & (1 << UDRE0)))
        ;
    cli();
    sleep_mode();
    return 0;
}
