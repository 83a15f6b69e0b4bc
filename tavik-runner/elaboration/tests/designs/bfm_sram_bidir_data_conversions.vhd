-- An asynchronous SRAM model with a bidirectional data bus: the bench's BFM drives the bus for writes and
-- releases it to 'Z' for reads, weak pull-downs hold released lines at 'L', and both sides read the
-- resolved value. A second instance connects its inout bus through type conversions in both directions
-- (std_logic_vector in the bench, unsigned in the model), and its address through to_integer. That
-- address is an expression actual, so it reaches the model a delta after the data and the write enable:
-- the second write lands on the first word too.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sram is
  generic (WORDS : positive := 16);
  port (addr : in natural range 0 to WORDS - 1; ce_n, we_n, oe_n : in std_logic;
        dq : inout unsigned(7 downto 0); seen : out unsigned(7 downto 0));
end entity;

architecture model of sram is
  type mem_t is array (0 to WORDS - 1) of unsigned(7 downto 0);
begin
  process (addr, ce_n, we_n, oe_n, dq)
    variable mem : mem_t := (others => x"00");
  begin
    seen <= dq;
    if ce_n = '0' and we_n = '0' then
      dq <= (others => 'Z');
      mem(addr) := dq;
    elsif ce_n = '0' and oe_n = '0' then
      dq <= mem(addr) after 2 ns;
    else
      dq <= (others => 'Z') after 1 ns;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sram_bfm is
  type ctl_t is record
    ce_n, we_n, oe_n : std_logic;
  end record;
  procedure write_word(signal addr : out std_logic_vector; signal ctl : out ctl_t;
                       signal dq : inout std_logic_vector; a, d : natural);
  procedure read_word(signal addr : out std_logic_vector; signal ctl : out ctl_t;
                      signal dq : inout std_logic_vector; a : natural; variable d : out std_logic_vector);
end package;

package body sram_bfm is
  procedure write_word(signal addr : out std_logic_vector; signal ctl : out ctl_t;
                       signal dq : inout std_logic_vector; a, d : natural) is
  begin
    addr <= std_logic_vector(to_unsigned(a, addr'length));
    dq <= std_logic_vector(to_unsigned(d, dq'length));
    ctl <= ('0', '0', '1');
    wait for 10 ns;
    ctl <= ('1', '1', '1');
    wait for 1 ns;
    dq <= (dq'range => 'Z');
    wait for 4 ns;
  end procedure;

  procedure read_word(signal addr : out std_logic_vector; signal ctl : out ctl_t;
                      signal dq : inout std_logic_vector; a : natural; variable d : out std_logic_vector) is
  begin
    addr <= std_logic_vector(to_unsigned(a, addr'length));
    dq <= (dq'range => 'Z');
    ctl <= ('0', '1', '0');
    wait for 1 ns;
    report "bus while the output enables: " & to_string(dq);
    wait for 9 ns;
    d := dq;
    ctl <= ('1', '1', '1');
    wait for 5 ns;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sram_bfm.all;

entity tb is
end entity;

architecture bench of tb is
  signal addr0, addr1 : std_logic_vector(3 downto 0) := x"0";
  signal ctl0, ctl1 : ctl_t := ('1', '1', '1');
  signal dq0 : unsigned(7 downto 0);
  signal dq1 : std_logic_vector(7 downto 0);
  signal seen0, seen1 : unsigned(7 downto 0);
begin
  dq0 <= (others => 'L');
  dq1 <= (others => 'L');

  u0 : entity work.sram
    port map (addr => to_integer(unsigned(addr0)), ce_n => ctl0.ce_n, we_n => ctl0.we_n, oe_n => ctl0.oe_n,
              dq => dq0, seen => seen0);
  u1 : entity work.sram
    port map (addr => to_integer(unsigned(addr1)), ce_n => ctl1.ce_n, we_n => ctl1.we_n, oe_n => ctl1.oe_n,
              std_logic_vector(dq) => unsigned(dq1), seen => seen1);

  direct : process
    variable d : std_logic_vector(7 downto 0);
  begin
    dq0 <= (others => 'Z');
    wait for 1 ns;
    report "released bus: " & to_string(dq0);
    addr0 <= x"3";
    dq0 <= x"A5";
    ctl0 <= ('0', '0', '1');
    wait for 10 ns;
    ctl0 <= ('1', '1', '1');
    dq0 <= (others => 'Z');
    wait for 5 ns;
    ctl0 <= ('0', '1', '0');
    wait for 1 ns;
    report "u0 bus before the output: " & to_string(dq0);
    wait for 4 ns;
    d := std_logic_vector(dq0);
    report "u0 word 3 = " & to_hstring(d) & ", model saw " & to_hstring(seen0);
    wait;
  end process;

  converted : process
    variable d : std_logic_vector(7 downto 0);
  begin
    wait for 2 ns;
    write_word(addr1, ctl1, dq1, 9, 16#3C#);
    write_word(addr1, ctl1, dq1, 10, 16#C3#);
    read_word(addr1, ctl1, dq1, 9, d);
    report "u1 word 9 = " & to_hstring(d);
    read_word(addr1, ctl1, dq1, 10, d);
    report "u1 word 10 = " & to_hstring(d) & ", model saw " & to_hstring(seen1);
    wait for 5 ns;
    report "u1 bus idle: " & to_string(dq1);
    wait;
  end process;
end architecture;
