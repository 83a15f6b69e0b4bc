-- A CPU bus functional model and two peripherals share a tri-state data bus; a fault injector forces a
-- stuck bit and releases it; the read strobe is open drain with a pull-up.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package sysbus is
  type ctl_t is record
    addr : std_logic_vector(3 downto 0);
    rd   : std_logic;
    wr   : std_logic;
  end record;
  constant CTL_IDLE : ctl_t := (addr => (others => 'Z'), rd => 'Z', wr => 'Z');
  procedure bus_write(signal ctl : out ctl_t; signal data : inout std_logic_vector(7 downto 0);
                      a : natural; d : natural);
  procedure bus_read(signal ctl : out ctl_t; signal data : inout std_logic_vector(7 downto 0);
                     a : natural; variable d : out std_logic_vector(7 downto 0));
end;
package body sysbus is
  procedure bus_write(signal ctl : out ctl_t; signal data : inout std_logic_vector(7 downto 0);
                      a : natural; d : natural) is
  begin
    ctl <= (std_logic_vector(to_unsigned(a, 4)), '0', '1');
    data <= std_logic_vector(to_unsigned(d, 8));
    wait for 10 ns;
    ctl.wr <= '0';
    wait for 5 ns;
    ctl <= CTL_IDLE;
    data <= (others => 'Z');
    wait for 5 ns;
  end;
  procedure bus_read(signal ctl : out ctl_t; signal data : inout std_logic_vector(7 downto 0);
                     a : natural; variable d : out std_logic_vector(7 downto 0)) is
  begin
    data <= (others => 'Z');
    ctl <= (std_logic_vector(to_unsigned(a, 4)), '1', '0');
    wait for 10 ns;
    d := data;
    ctl <= CTL_IDLE;
    wait for 10 ns;
  end;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.sysbus.all;
entity regfile is
  generic (base : natural; depth : positive);
  port (ctl : in ctl_t; data : inout std_logic_vector(7 downto 0); irq : out std_logic);
end;
architecture rtl of regfile is
  type mem_t is array (0 to depth - 1) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => x"00");
  function hit(a : std_logic_vector; b : natural; n : positive) return boolean is
    variable v : integer;
  begin
    if is_x(a) then return false; end if;
    v := to_integer(unsigned(a));
    return v >= b and v < b + n;
  end;
begin
  wr: process (ctl.wr) begin
    if falling_edge(ctl.wr) and hit(ctl.addr, base, depth) then
      mem(to_integer(unsigned(ctl.addr)) - base) <= data;
    end if;
  end process;
  data <= mem(to_integer(unsigned(ctl.addr)) - base) when to_x01(ctl.rd) = '1' and hit(ctl.addr, base, depth)
          else (others => 'Z');
  irq <= '0' when mem(0)(7) = '1' else 'Z';
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.sysbus.all;
entity tb is end;
architecture sim of tb is
  signal ctl : ctl_t;
  signal data : std_logic_vector(7 downto 0);
  signal irq_n : std_logic;
  signal errors : natural := 0;
begin
  irq_n <= 'H';
  ctl <= (addr => "LLLL", rd => 'L', wr => 'L');
  r0: entity work.regfile generic map (base => 0, depth => 4) port map (ctl, data, irq_n);
  r1: entity work.regfile generic map (base => 8, depth => 2) port map (ctl => ctl, data => data, irq => irq_n);
  cpu: process
    variable d : std_logic_vector(7 downto 0);
    procedure expect(a : natural; e : std_logic_vector(7 downto 0)) is
    begin
      bus_read(ctl, data, a, d);
      if d /= e then
        report "addr " & integer'image(a) & ": read " & to_string(d) & " expected " & to_string(e) severity warning;
        errors <= errors + 1;
      else
        report "addr " & integer'image(a) & ": " & to_hstring(d);
      end if;
    end;
  begin
    ctl <= CTL_IDLE;
    data <= (others => 'Z');
    wait for 5 ns;
    report "idle ctl=" & to_string(ctl.addr) & std_logic'image(ctl.rd) & std_logic'image(ctl.wr) & " data=" & to_string(data) & " irq_n=" & std_logic'image(irq_n);
    bus_write(ctl, data, 1, 16#3C#);
    bus_write(ctl, data, 9, 16#A5#);
    expect(1, x"3C");
    expect(9, x"A5");
    expect(5, "ZZZZZZZZ");
    bus_write(ctl, data, 0, 16#81#);
    wait for 1 ns;
    report "irq_n=" & std_logic'image(irq_n);
    -- stuck-at fault on data(2)
    data(2) <= force '0';
    expect(9, x"A5");
    data(2) <= release;
    expect(9, x"A5");
    -- contention: two regfiles answering the same address range is not possible; drive against a read
    data <= x"0F";
    ctl <= (x"8", '1', '0');
    wait for 1 ns;
    report "contention data=" & to_string(data) & " own=" & to_string(data'driving_value);
    ctl <= CTL_IDLE;
    data <= (others => 'Z');
    wait for 1 ns;
    report "errors=" & integer'image(errors) & " data=" & to_string(data) & " ctl.rd'last_value=" & std_logic'image(ctl.rd'last_value);
    wait;
  end process;
end;
