-- Generate loops over the ranges of unconstrained ports: parity, and the bits copied by position into
-- an out port of the other direction.
library ieee; use ieee.std_logic_1164.all;
entity par is port (d : in std_logic_vector; p : out std_logic; bits : out std_logic_vector); end;
architecture a of par is
  signal acc : std_logic_vector(d'length downto 0);
begin
  acc(0) <= '0';
  g : for i in d'range generate
    constant k : natural := i - d'low;
  begin
    acc(k + 1) <= acc(k) xor d(i);
    bits(bits'low + k) <= d(i);
  end generate;
  p <= acc(d'length);
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is
  signal a : std_logic_vector(12 downto 5) := x"B7"; signal pa : std_logic; signal ba : std_logic_vector(0 to 7);
  signal b : std_logic_vector(3 to 5) := "110"; signal pb : std_logic; signal bb : std_logic_vector(2 downto 0);
begin
  u1 : entity work.par port map (a, pa, ba);
  u2 : entity work.par port map (b, pb, bb);
  process begin wait for 1 ns;
    report "pa=" & std_logic'image(pa) & " ba=" & to_string(ba) & " pb=" & std_logic'image(pb) & " bb=" & to_string(bb);
    a <= x"01"; wait for 1 ns; report "pa=" & std_logic'image(pa) & " ba=" & to_string(ba); wait; end process;
end;
