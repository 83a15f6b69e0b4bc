-- Ripple/lookahead adder slices chosen per generate block by a configuration
library ieee;
use ieee.std_logic_1164.all;

entity add_slice is
  generic (W : positive := 4);
  port (a, b : in std_logic_vector(W - 1 downto 0); ci : in std_logic;
        s : out std_logic_vector(W - 1 downto 0); co : out std_logic);
end entity;

architecture ripple of add_slice is
begin
  process
  begin
    report "ripple " & integer'image(W) & " at " & add_slice'path_name;
    wait;
  end process;
  process (a, b, ci)
    variable c : std_logic;
  begin
    c := ci;
    for i in 0 to W - 1 loop
      s(i) <= a(i) xor b(i) xor c;
      c := (a(i) and b(i)) or (c and (a(i) xor b(i)));
    end loop;
    co <= c;
  end process;
end architecture;

architecture lookahead of add_slice is
  signal g, p : std_logic_vector(W - 1 downto 0);
  signal c : std_logic_vector(W downto 0);
begin
  process
  begin
    report "lookahead " & integer'image(W) & " at " & add_slice'path_name;
    wait;
  end process;
  g <= a and b;
  p <= a xor b;
  c(0) <= ci;
  carries : for i in 0 to W - 1 generate
    c(i + 1) <= g(i) or (p(i) and c(i));
  end generate;
  s <= p xor c(W - 1 downto 0);
  co <= c(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tag_slice is
  generic (NAME : string := "?");
  port (tick : in std_logic);
end entity;

architecture a of tag_slice is
begin
  process (tick)
  begin
    if rising_edge(tick) then
      report "slice " & NAME & " at " & tag_slice'path_name;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity wide_adder is
  generic (SLICES : positive := 4; SW : positive := 4);
  port (a, b : in std_logic_vector(SLICES * SW - 1 downto 0);
        s : out std_logic_vector(SLICES * SW - 1 downto 0); co : out std_logic; tick : in std_logic);
end entity;

architecture structural of wide_adder is
  component add_slice is
    generic (W : positive := 4);
    port (a, b : in std_logic_vector(W - 1 downto 0); ci : in std_logic;
          s : out std_logic_vector(W - 1 downto 0); co : out std_logic);
  end component;
  component tag_slice is
    generic (NAME : string := "?");
    port (tick : in std_logic);
  end component;
  signal carry : std_logic_vector(SLICES downto 0);
begin
  carry(0) <= '0';
  stage : for i in 0 to SLICES - 1 generate
    constant LO : natural := i * SW;
  begin
    even : if fast : i mod 2 = 0 generate
      u : add_slice generic map (W => SW)
        port map (a => a(LO + SW - 1 downto LO), b => b(LO + SW - 1 downto LO), ci => carry(i),
                  s => s(LO + SW - 1 downto LO), co => carry(i + 1));
    else slow : generate
      u : add_slice generic map (W => SW)
        port map (a(LO + SW - 1 downto LO), b(LO + SW - 1 downto LO), carry(i),
                  s(LO + SW - 1 downto LO), carry(i + 1));
    end generate;
    which : case i generate
      when 0 => t : tag_slice generic map (NAME => "first") port map (tick);
      when SLICES - 1 => t : tag_slice generic map (NAME => "last") port map (tick);
      when others => t : tag_slice port map (tick);
    end generate;
  end generate;
  co <= carry(SLICES);
end architecture;

configuration mixed_cfg of wide_adder is
  for structural
    for stage(0 to 1)
      for even(fast)
        for u : add_slice use entity work.add_slice(lookahead); end for;
      end for;
      for even(slow)
        for u : add_slice use entity work.add_slice(ripple); end for;
      end for;
    end for;
    for stage(2 to 3)
      for even(fast)
        for all : add_slice use entity work.add_slice(ripple); end for;
      end for;
      for even(slow)
        for others : add_slice use entity work.add_slice(lookahead) generic map (W => W); end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b, s : std_logic_vector(15 downto 0);
  signal co, tick : std_logic := '0';
begin
  dut : configuration work.mixed_cfg port map (a => a, b => b, s => s, co => co, tick => tick);

  process
    variable sum : unsigned(16 downto 0);
    variable x, y : natural;
    variable errors : natural := 0;
  begin
    tick <= '1';
    wait for 1 ns;
    tick <= '0';
    for k in 0 to 60 loop
      x := (k * 2971 + 13) mod 65536;
      y := (k * 40503 + 977) mod 65536;
      a <= std_logic_vector(to_unsigned(x, 16));
      b <= std_logic_vector(to_unsigned(y, 16));
      wait for 1 ns;
      sum := resize(unsigned(a), 17) + unsigned(b);
      if s /= std_logic_vector(sum(15 downto 0)) or co /= sum(16) then
        errors := errors + 1;
        report "mismatch " & to_hstring(a) & "+" & to_hstring(b) & " = " & to_hstring(co & s) severity error;
      end if;
    end loop;
    a <= x"FFFF"; b <= x"0001";
    wait for 1 ns;
    report "FFFF+0001 = " & std_logic'image(co) & " " & to_hstring(s) & ", errors " & natural'image(errors);
    wait;
  end process;
end architecture;
