/* Runs an AVR firmware in simavr and writes every byte its UART 0 sends to a file, exactly.
 *
 *   uartcapture FIRMWARE.elf MCU FREQUENCY OUTPUT
 *
 * Ends when the firmware sleeps with interrupts off (exit 0), crashes (exit 2) or runs longer
 * than a bound of simulated cycles (exit 3). */
#include <simavr/avr_uart.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { MaxCycles = 2000000000 };

static void on_uart_byte(struct avr_irq_t *irq, uint32_t value, void *param)
{
    (void)irq;
    fputc((int)(value & 0xff), (FILE *)param);
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s FIRMWARE.elf MCU FREQUENCY OUTPUT\n", argv[0]);
        return 1;
    }
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    avr_t *avr = avr_make_mcu_by_name(argv[2]);
    if (!avr) {
        fprintf(stderr, "unknown MCU %s\n", argv[2]);
        return 1;
    }
    avr_init(avr);
    firmware.frequency = (uint32_t)strtoul(argv[3], NULL, 10);
    avr_load_firmware(avr, &firmware);

    FILE *out = fopen(argv[4], "wb");
    if (!out) {
        perror(argv[4]);
        return 1;
    }
    /* No console echo of the lines: the bytes go to the file only. */
    uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~AVR_UART_FLAG_STDIO;
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
                            on_uart_byte, out);

    int state = cpu_Running;
    while (state != cpu_Done && state != cpu_Crashed && avr->cycle < (avr_cycle_count_t)MaxCycles)
        state = avr_run(avr);
    fclose(out);
    if (state == cpu_Done)
        return 0;
    fprintf(stderr, state == cpu_Crashed ? "firmware crashed\n" : "firmware did not finish\n");
    return state == cpu_Crashed ? 2 : 3;
}
