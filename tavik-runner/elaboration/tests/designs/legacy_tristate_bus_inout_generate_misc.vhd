-- A shared tri-state bus as old board-level models have it: devices with
-- inout ports that drive their register or 'Z', instantiated over a for
-- generate with a generic from conv_std_logic_vector, std_logic_misc
-- reductions of the resolved bus, a write through the bus, and contention
-- between the bench and a device.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_misc.all;

entity bus_dev is
  generic (ID : std_logic_vector(1 downto 0));
  port (clk : in std_logic;
        sel : in std_logic_vector(1 downto 0);
        data : inout std_logic_vector(7 downto 0);
        rd : in std_logic);
end bus_dev;

architecture rtl of bus_dev is
  signal reg : std_logic_vector(7 downto 0) := "000000" & ID;
begin
  data <= reg when rd = '1' and sel = ID else (others => 'Z');
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rd = '0' and sel = ID then
        reg <= data + ID;
      end if;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_misc.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  component bus_dev
    generic (ID : std_logic_vector(1 downto 0));
    port (clk : in std_logic;
          sel : in std_logic_vector(1 downto 0);
          data : inout std_logic_vector(7 downto 0);
          rd : in std_logic);
  end component;
  signal clk, rd : std_logic := '0';
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal data : std_logic_vector(7 downto 0) := (others => 'Z');
  function hex(v : std_logic_vector) return string is
    variable s : string(1 to v'length);
  begin
    for i in 0 to v'length - 1 loop
      s(i + 1) := std_logic'image(v(v'left - i))(2);
    end loop;
    return s;
  end function;
begin
  g : for i in 0 to 2 generate
    d : bus_dev generic map (ID => conv_std_logic_vector(i, 2)) port map (clk, sel, data, rd);
  end generate;

  process
  begin
    for i in 0 to 3 loop
      sel <= conv_std_logic_vector(i, 2);
      rd <= '1';
      data <= (others => 'Z');
      wait for 1 ns;
      report "read dev " & integer'image(i) & ": " & hex(data) & " or " & std_logic'image(or_reduce(data))
        & " parity " & std_logic'image(xor_reduce(data));
    end loop;
    sel <= "01";
    rd <= '0';
    data <= x"40";
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    clk <= '0';
    data <= (others => 'Z');
    rd <= '1';
    wait for 1 ns;
    report "after write dev 1: " & hex(data);
    -- Two drivers at once: the bench and device 1.
    data <= x"0F";
    wait for 1 ns;
    report "contention: " & hex(data);
    wait;
  end process;
end bench;
