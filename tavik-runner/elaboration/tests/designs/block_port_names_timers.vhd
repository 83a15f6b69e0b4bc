-- VHDL-93 style peripherals: a CRC-32 function over std_logic_vector, a
-- prescaled timer with a buffer port, a configuration specification with
-- "for all", a block whose ports take the names of the signals its port map
-- gives them, and clocks written as wait until clk = '1'.
library ieee;
use ieee.std_logic_1164.all;

package crc_pkg is
  function crc32_byte(crc : std_logic_vector(31 downto 0); d : std_logic_vector(7 downto 0))
    return std_logic_vector;
  function to_hex(v : std_logic_vector) return string;
end crc_pkg;

package body crc_pkg is
  function crc32_byte(crc : std_logic_vector(31 downto 0); d : std_logic_vector(7 downto 0))
    return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in 0 to 7 loop
      fb := c(0) xor d(i);
      c := '0' & c(31 downto 1);
      if fb = '1' then
        c := c xor x"EDB88320";
      end if;
    end loop;
    return c;
  end crc32_byte;

  function to_hex(v : std_logic_vector) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
    variable padded : std_logic_vector(((v'length + 3) / 4) * 4 - 1 downto 0) := (others => '0');
    variable s : string(1 to padded'length / 4);
    variable n : integer;
  begin
    padded(v'length - 1 downto 0) := v;
    for i in s'range loop
      n := 0;
      for b in 3 downto 0 loop
        n := n * 2;
        if padded(padded'high - (i - 1) * 4 - (3 - b)) = '1' then
          n := n + 1;
        end if;
      end loop;
      s(i) := digits(n + 1);
    end loop;
    return s;
  end to_hex;
end crc_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity timer is
  generic (PRESCALE : integer := 3);
  port (clk : in std_logic;
        rst : in std_logic;
        reload : in std_logic_vector(7 downto 0);
        count : buffer std_logic_vector(7 downto 0);
        irq : out std_logic);
end timer;

architecture rtl of timer is
  signal pre : integer range 0 to PRESCALE - 1;
begin
  process
  begin
    wait until clk = '1';
    irq <= '0';
    if rst = '1' then
      pre <= 0;
      count <= reload;
    elsif pre = PRESCALE - 1 then
      pre <= 0;
      if count = 0 then
        count <= reload;
        irq <= '1';
      else
        count <= count - 1;
      end if;
    else
      pre <= pre + 1;
    end if;
  end process;
end rtl;

architecture fast of timer is
begin
  process
  begin
    wait until clk = '1';
    irq <= '0';
    if rst = '1' then
      count <= reload;
    elsif count = 0 then
      count <= reload;
      irq <= '1';
    else
      count <= count - 1;
    end if;
  end process;
end fast;

library ieee;
use ieee.std_logic_1164.all;
use work.crc_pkg.all;

entity tb is
end tb;

architecture test of tb is
  component timer
    generic (PRESCALE : integer := 3);
    port (clk : in std_logic;
          rst : in std_logic;
          reload : in std_logic_vector(7 downto 0);
          count : buffer std_logic_vector(7 downto 0);
          irq : out std_logic);
  end component;
  for all : timer use entity work.timer(rtl);

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal cnt_a, cnt_b : std_logic_vector(7 downto 0);
  signal irq_a, irq_b : std_logic;
  signal irqs_a, irqs_b : integer := 0;
  signal stop : boolean := false;
  signal crc_out : std_logic_vector(31 downto 0);
begin
  clk <= not clk after 5 ns when not stop;

  t_a : timer port map (clk, rst, x"04", cnt_a, irq_a);
  t_b : timer generic map (PRESCALE => 1) port map (clk => clk, rst => rst, reload => x"02",
                                                    count => cnt_b, irq => irq_b);

  counters : block
    port (clk, a, b : in std_logic; na, nb : inout integer := 0);
    port map (clk => clk, a => irq_a, b => irq_b, na => irqs_a, nb => irqs_b);
  begin
    process (clk)
    begin
      if clk'event and clk = '1' then
        if a = '1' then na <= na + 1; end if;
        if b = '1' then nb <= nb + 1; end if;
      end if;
    end process;
  end block;

  crc_block : block
    type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
    constant msg : bytes_t := (x"31", x"32", x"33", x"34", x"35", x"36", x"37", x"38", x"39");
  begin
    process
      variable c : std_logic_vector(31 downto 0) := (others => '1');
    begin
      for i in msg'range loop
        c := crc32_byte(c, msg(i));
      end loop;
      crc_out <= not c;
      wait;
    end process;
  end block;

  main : process
  begin
    wait for 22 ns;
    rst <= '0';
    wait for 300 ns;
    report "timer a interrupts " & integer'image(irqs_a) & ", timer b " & integer'image(irqs_b);
    report "count a " & to_hex(cnt_a) & ", count b " & to_hex(cnt_b);
    report "crc32(""123456789"") = " & to_hex(crc_out) & " " & to_hex("101");
    assert crc_out = x"CBF43926" report "crc wrong" severity error;
    assert irqs_a = 1 and irqs_b = 9 severity error;
    stop <= true;
    wait;
  end process;
end test;
