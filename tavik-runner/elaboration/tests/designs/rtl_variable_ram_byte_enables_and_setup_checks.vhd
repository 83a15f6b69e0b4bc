library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity bram is
  generic (depth_log2 : natural := 3; setup : time := 2 ns);
  port (clk : in std_logic; we : in std_logic_vector(1 downto 0); addr : in std_logic_vector(depth_log2 - 1 downto 0);
        d : in std_logic_vector(15 downto 0); q : out std_logic_vector(15 downto 0));
end entity;

architecture behav of bram is
begin
  process (clk)
    type mem_t is array (0 to 2 ** depth_log2 - 1) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"0000");
    variable a : integer;
  begin
    if clk'event and clk = '1' then
      assert d'stable(setup) report "setup violation on d at " & time'image(now) severity warning;
      assert addr'last_event >= setup report "setup violation on addr, last event "
        & time'image(addr'last_event) & " ago" severity warning;
      a := conv_integer(addr);
      if we(1) = '1' then
        mem(a)(15 downto 8) := d(15 downto 8);
      end if;
      if we(0) = '1' then
        mem(a)(7 downto 0) := d(7 downto 0);
      end if;
      q <= mem(a);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : std_logic_vector(1 downto 0) := "00";
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal d, q : std_logic_vector(15 downto 0) := (others => '0');
begin
  dut : entity work.bram generic map (depth_log2 => 3, setup => 2 ns) port map (clk, we, addr, d, q);

  process
    procedure tick is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure;
  begin
    for i in 0 to 7 loop
      addr <= conv_std_logic_vector(i, 3);
      d <= conv_std_logic_vector(i * 4097, 16);
      we <= "11";
      wait for 3 ns;
      tick;
    end loop;
    addr <= "010";
    d <= x"ABCD";
    we <= "10";
    wait for 3 ns;
    tick;
    we <= "01";
    d <= x"1234";
    wait for 1 ns;
    tick;
    we <= "00";
    addr <= "011";
    wait for 3 ns;
    tick;
    report "word 3 " & to_hstring(q);
    addr <= "010";
    wait for 3 ns;
    tick;
    report "word 2 after byte writes " & to_hstring(q);
    wait;
  end process;
end architecture;
