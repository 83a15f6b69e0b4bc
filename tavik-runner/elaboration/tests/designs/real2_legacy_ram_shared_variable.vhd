-- Older RAM model written for VHDL-93: a shared variable array as storage, conv_integer addressing,
-- wait until clk'event in a clocked process, and a write-through bench with textual dumps
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity dpram is
  generic (AW : integer := 4; DW : integer := 8);
  port (clk : in std_logic;
        we : in std_logic; waddr : in std_logic_vector(AW - 1 downto 0); wdata : in std_logic_vector(DW - 1 downto 0);
        raddr : in std_logic_vector(AW - 1 downto 0); rdata : out std_logic_vector(DW - 1 downto 0));
end dpram;

architecture behave of dpram is
  type ram_t is array (0 to 2**AW - 1) of std_logic_vector(DW - 1 downto 0);
  shared variable ram : ram_t := (others => (others => '0'));
begin
  wport : process
  begin
    wait until clk'event and clk = '1';
    if we = '1' then
      ram(conv_integer(waddr)) := wdata;
    end if;
  end process;

  rport : process
  begin
    wait until clk'event;
    if clk = '1' then
      rdata <= ram(conv_integer(raddr));
    end if;
  end process;
end behave;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, we : std_logic := '0';
  signal waddr, raddr : std_logic_vector(3 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
begin
  u_ram : entity work.dpram port map (clk, we, waddr, wdata, raddr, rdata);

  process
  begin
    for i in 0 to 15 loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
    end loop;
    wait;
  end process;

  process
  begin
    wait until clk'event and clk = '0';
    we <= '1';
    for i in 0 to 5 loop
      waddr <= conv_std_logic_vector(i, 4);
      wdata <= conv_std_logic_vector(i * 17 + 3, 8);
      raddr <= conv_std_logic_vector((i + 15) mod 16, 4);
      wait until clk'event and clk = '0';
      report "wrote " & integer'image(i) & ", read back the one before: " & integer'image(conv_integer(unsigned(rdata)));
    end loop;
    we <= '0';
    for i in 5 downto 0 loop
      raddr <= conv_std_logic_vector(i, 4);
      wait until clk'event and clk = '0';
      report "ram(" & integer'image(i) & ") = " & integer'image(conv_integer(unsigned(rdata)));
    end loop;
    wait;
  end process;
end test;
