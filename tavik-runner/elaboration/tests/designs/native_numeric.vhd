library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal lfsr : unsigned(15 downto 0) := x"ACE1";
  signal acc : signed(23 downto 0) := (others => '0');
  signal narrow : unsigned(5 downto 0) := (others => '0');
  signal wide : signed(39 downto 0) := (others => '0');
  signal checksum : integer := 0;
begin
  clock : process
  begin
    for i in 1 to 1500 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    done <= true;
    wait;
  end process;

  shifter : process (clk)
    variable feedback : std_logic;
  begin
    if rising_edge(clk) then
      feedback := lfsr(0) xor lfsr(2) xor lfsr(3) xor lfsr(5);
      lfsr <= feedback & lfsr(15 downto 1);
    end if;
  end process;

  accumulate : process (clk)
    variable sample : signed(7 downto 0);
  begin
    if rising_edge(clk) then
      sample := signed(lfsr(7 downto 0));
      acc <= acc + resize(sample, acc'length);
      narrow <= resize(lfsr, 6) + to_unsigned(to_integer(lfsr(3 downto 0)), 6);
      wide <= resize(acc, wide'length) - to_signed(to_integer(sample), 40);
      checksum <= to_integer(resize(acc, 12)) + to_integer(narrow);
    end if;
  end process;

  finish : process (done)
  begin
    if done then
      report "lfsr " & to_hstring(lfsr) & " acc " & integer'image(to_integer(acc)) &
        " narrow " & integer'image(to_integer(narrow)) & " wide " & to_hstring(wide) &
        " checksum " & integer'image(checksum);
    end if;
  end process;

  edges : process
    variable s : signed(3 downto 0);
    variable u : unsigned(3 downto 0);
    variable big : signed(63 downto 0);
    variable x : unsigned(5 downto 0);
  begin
    for i in -8 to 7 loop
      u := to_unsigned(i mod 16, 4);
      s := to_signed(i, 4);
      report integer'image(i) & " " & to_string(u) & " " & to_string(s) & " " &
        to_string(resize(s, 6)) & " " & to_string(resize(s, 2)) & " " &
        to_string(resize(u, 6)) & " " & to_string(resize(u, 2)) & " " &
        integer'image(to_integer(s)) & " " & integer'image(to_integer(resize(s, 2)));
    end loop;
    big := to_signed(-1, 64);
    report "big " & integer'image(to_integer(big(31 downto 0)));
    x := "1X01Z0";
    report "meta " & to_string(resize(x, 8)) & " " & to_string(resize(signed(x), 3));
    wait;
  end process;
end architecture sim;
