-- An adder IP with ripple and carry-lookahead architectures, instantiated
-- through components: one by default binding (latest analysed architecture),
-- one by a `for ... use entity` specification, and a configuration of the
-- top that chooses architectures per instance and overrides a generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8; NAME : string := "adder");
  port (a, b : in unsigned(W - 1 downto 0); cin : in std_logic;
        s : out unsigned(W - 1 downto 0); cout : out std_logic);
end entity;

architecture ripple of adder is
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= cin;
  bits : for i in 0 to W - 1 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  cout <= c(W);
  process
  begin
    report NAME & ": ripple, width " & integer'image(W);
    wait;
  end process;
end architecture;

architecture lookahead of adder is
begin
  process (a, b, cin)
    variable g, p : unsigned(W - 1 downto 0);
    variable c : std_logic_vector(W downto 0);
  begin
    g := a and b;
    p := a xor b;
    c(0) := cin;
    for i in 0 to W - 1 loop
      c(i + 1) := g(i) or (p(i) and c(i));
    end loop;
    s <= p xor unsigned(c(W - 1 downto 0));
    cout <= c(W);
  end process;
  process
  begin
    report NAME & ": lookahead, width " & integer'image(W);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder_bank is
  generic (TAG : string);
end entity;

architecture bench of adder_bank is
  component adder is
    generic (W : positive := 8; NAME : string := "adder");
    port (a, b : in unsigned(W - 1 downto 0); cin : in std_logic;
          s : out unsigned(W - 1 downto 0); cout : out std_logic);
  end component;
  for u_spec : adder use entity work.adder(ripple);
  signal a, b, s1, s2, s3 : unsigned(7 downto 0) := (others => '0');
  signal c1, c2, c3 : std_logic;
  signal cin : std_logic := '0';
begin
  u_default : adder generic map (NAME => "default") port map (a, b, cin, s1, c1);
  u_spec : adder generic map (NAME => "specified") port map (a, b, cin, s2, c2);
  u_conf : adder generic map (NAME => "configured") port map (a, b, cin, s3, c3);

  process
    variable errors : natural := 0;
    variable sum : natural;
  begin
    for x in 0 to 15 loop
      for y in 0 to 15 loop
        a <= to_unsigned(x * 17, 8);
        b <= to_unsigned(y * 13 + 5, 8);
        cin <= '1' when (x + y) mod 3 = 0 else '0';
        wait for 1 ns;
        sum := x * 17 + y * 13 + 5;
        if cin = '1' then
          sum := sum + 1;
        end if;
        if to_integer(c1 & s1) /= sum or s2 /= s1 or s3 /= s1 or c2 /= c1 or c3 /= c1 then
          errors := errors + 1;
        end if;
      end loop;
    end loop;
    report TAG & ": adders agree on 256 sums, errors " & integer'image(errors);
    wait;
  end process;
end architecture;

configuration bank_cfg of adder_bank is
  for bench
    for u_conf : adder
      use entity work.adder(ripple) generic map (W => 8, NAME => "configured ripple");
    end for;
    for u_default : adder
      use entity work.adder(lookahead);
    end for;
  end for;
end configuration;

entity tb is
end entity;

architecture top of tb is
begin
  plain : entity work.adder_bank generic map (TAG => "plain");
  configured : configuration work.bank_cfg generic map (TAG => "configured");
end architecture;
