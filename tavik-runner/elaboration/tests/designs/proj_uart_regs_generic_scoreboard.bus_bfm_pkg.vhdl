library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library uart;
use uart.uart_pkg.all;

package bus_bfm_pkg is
  procedure bus_write(signal clk : in std_logic; signal req : out bus_req_t; addr : natural; data : byte_t);
  procedure bus_read(signal clk : in std_logic; signal req : out bus_req_t; signal rdata : in byte_t;
    addr : natural; variable data : out byte_t);
  procedure wait_status(signal clk : in std_logic; signal req : out bus_req_t; signal rdata : in byte_t;
    bit_index : natural; value : std_logic; limit : positive; variable cycles : out natural);
end package;

package body bus_bfm_pkg is
  procedure bus_write(signal clk : in std_logic; signal req : out bus_req_t; addr : natural; data : byte_t) is
  begin
    req <= (addr => to_unsigned(addr, 2), wdata => data, we => '1', re => '0');
    wait until rising_edge(clk);
    req <= BUS_IDLE;
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal req : out bus_req_t; signal rdata : in byte_t;
    addr : natural; variable data : out byte_t) is
  begin
    req <= (addr => to_unsigned(addr, 2), wdata => x"00", we => '0', re => '1');
    wait until rising_edge(clk);
    data := rdata;
    req <= BUS_IDLE;
  end procedure;

  procedure wait_status(signal clk : in std_logic; signal req : out bus_req_t; signal rdata : in byte_t;
    bit_index : natural; value : std_logic; limit : positive; variable cycles : out natural) is
  begin
    req <= (addr => to_unsigned(REG_STATUS, 2), wdata => x"00", we => '0', re => '0');
    for i in 1 to limit loop
      wait until rising_edge(clk);
      if rdata(bit_index) = value then
        cycles := i;
        req <= BUS_IDLE;
        return;
      end if;
    end loop;
    report "status bit " & integer'image(bit_index) & " stuck" severity failure;
  end procedure;
end package body;
