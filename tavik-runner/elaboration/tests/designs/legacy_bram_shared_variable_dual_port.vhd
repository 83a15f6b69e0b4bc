-- A dual-port block RAM template in the old style: one shared variable of an
-- array type written by one clocked process and read by another, addresses
-- as std_logic_vector through conv_integer.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity dp_ram is
  generic (AW : integer := 4; DW : integer := 8);
  port (clka, clkb : in std_logic;
        wea : in std_logic;
        addra, addrb : in std_logic_vector(AW-1 downto 0);
        dia : in std_logic_vector(DW-1 downto 0);
        dob : out std_logic_vector(DW-1 downto 0));
end dp_ram;

architecture syn of dp_ram is
  type ram_type is array (2**AW-1 downto 0) of std_logic_vector(DW-1 downto 0);
  shared variable RAM : ram_type := (others => (others => '0'));
begin
  process (clka)
  begin
    if clka'event and clka = '1' then
      if wea = '1' then
        RAM(conv_integer(addra)) := dia;
      end if;
    end if;
  end process;

  process (clkb)
  begin
    if clkb'event and clkb = '1' then
      dob <= RAM(conv_integer(addrb));
    end if;
  end process;
end syn;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  component dp_ram
    generic (AW : integer := 4; DW : integer := 8);
    port (clka, clkb : in std_logic;
          wea : in std_logic;
          addra, addrb : in std_logic_vector(AW-1 downto 0);
          dia : in std_logic_vector(DW-1 downto 0);
          dob : out std_logic_vector(DW-1 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal wa, ra : std_logic_vector(3 downto 0) := (others => '0');
  signal di, do : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  u0 : dp_ram generic map (4, 8) port map (clk, clk, we, wa, ra, di, do);

  process
  begin
    for i in 0 to 15 loop
      wait until clk = '0';
      we <= '1';
      wa <= conv_std_logic_vector(i, 4);
      di <= conv_std_logic_vector(i * 17 mod 256, 8);
    end loop;
    wait until clk = '0';
    we <= '0';
    for i in 15 downto 12 loop
      ra <= conv_std_logic_vector(i, 4);
      wait until clk = '1';
      wait until clk = '0';
      report "ram(" & integer'image(i) & ") = " & integer'image(conv_integer(do));
    end loop;
    -- Rewrite one word, then read it a cycle later.
    ra <= "0011";
    wa <= "0011";
    di <= x"A5";
    we <= '1';
    wait until clk = '1';
    wait until clk = '0';
    we <= '0';
    wait until clk = '1';
    wait until clk = '0';
    report "after rewrite ram(3) = " & integer'image(conv_integer(do)) severity note;
    done <= true;
    wait;
  end process;
end bench;
