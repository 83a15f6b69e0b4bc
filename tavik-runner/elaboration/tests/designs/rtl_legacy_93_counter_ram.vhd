-- VHDL-93 register-transfer style: std_logic_unsigned counters, a
-- memory indexed with conv_integer, wait-until clocked processes,
-- component declarations with positional port maps and an 'event edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity addr_counter is
  port (clk, clr, en : in std_logic; q : out std_logic_vector(3 downto 0) := "0000");
end addr_counter;

architecture rtl of addr_counter is
  signal cnt : std_logic_vector(3 downto 0) := "0000";
begin
  process
  begin
    wait until clk = '1';
    if clr = '1' then
      cnt <= (others => '0');
    elsif en = '1' then
      cnt <= cnt + 1;
    end if;
  end process;
  q <= cnt;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity ram16x8 is
  port (clk, we : in std_logic; a : in std_logic_vector(3 downto 0);
        d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end ram16x8;

architecture rtl of ram16x8 is
  type mem_type is array (0 to 15) of std_logic_vector(7 downto 0);
  signal mem : mem_type;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if we = '1' then
        mem(conv_integer(a)) <= d;
      end if;
    end if;
  end process;
  q <= mem(conv_integer(a));
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  component addr_counter
    port (clk, clr, en : in std_logic; q : out std_logic_vector(3 downto 0) := "0000");
  end component;
  component ram16x8
    port (clk, we : in std_logic; a : in std_logic_vector(3 downto 0);
          d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
  end component;
  signal clk, clr, en, we : std_logic := '0';
  signal a : std_logic_vector(3 downto 0);
  signal d, q : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 10 ns when not done else '0';
  u_cnt : addr_counter port map (clk, clr, en, a);
  u_ram : ram16x8 port map (clk, we, a, d, q);
  d <= conv_std_logic_vector(conv_integer(a) * 17, 8) xor x"5A";

  process
    variable total : integer := 0;
  begin
    clr <= '1';
    wait until clk = '1';
    clr <= '0';
    en <= '1';
    we <= '1';
    for i in 0 to 15 loop
      wait until clk = '1';
    end loop;
    we <= '0';
    for i in 0 to 15 loop
      wait until clk = '0';
      total := total + conv_integer(q);
      if conv_integer(a) = 3 or conv_integer(a) = 12 then
        report "mem(" & integer'image(conv_integer(a)) & ") = " & integer'image(conv_integer(q));
      end if;
      wait until clk = '1';
    end loop;
    report "total " & integer'image(total) & " last address " & integer'image(conv_integer(a));
    done <= true;
    wait;
  end process;
end bench;
