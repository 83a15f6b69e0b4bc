-- Index ranges of signals and ports that fold over generics, constants of the instance and other objects'
-- ranges, in instances of equal and of different generic values.
package widths is
  function twice(n : natural) return natural;
end package widths;

package body widths is
  function twice(n : natural) return natural is
  begin
    return 2 * n;
  end function twice;
end package body widths;

use work.widths.all;
entity cell is
  generic (a : natural; b : natural := 1; up : boolean := false);
  port (p : in bit_vector(a + b - 1 downto 0); q : out bit_vector(0 to a));
end entity cell;

architecture rtl of cell is
  constant w : natural := a * 3 + b;
  constant pattern : bit_vector := (1 to a + 1 => '1');
  signal s : bit_vector(w - 1 downto b);
  signal t : bit_vector(s'range);
  signal u : bit_vector(pattern'range);
  signal v : bit_vector(pattern'length - 1 downto 0);
  signal x : bit_vector(boolean'pos(up) * a to a + b);
  signal y : bit_vector(twice(a) downto 0);
begin
  q <= (others => '0');
  assert false report cell'path_name & " p" & integer'image(p'left) & ":" & integer'image(p'right) & " q" &
         integer'image(q'left) & ":" & integer'image(q'right) & " s" & integer'image(s'left) & ":" &
         integer'image(s'right) & " t" & integer'image(t'length) & " u" & integer'image(u'left) & ":" &
         integer'image(u'right) & " v" & integer'image(v'left) & " x" & integer'image(x'left) & ":" &
         integer'image(x'right) & " y" & integer'image(y'left) severity note;
end architecture rtl;

entity tb is
end entity tb;

architecture bench of tb is
  type vectors is array (natural range <>) of bit_vector(15 downto 0);
  signal ins : vectors(0 to 5);
  signal outs : vectors(0 to 5);
begin
  same : for k in 0 to 1 generate
    c : entity work.cell generic map (a => 2) port map (p => ins(k)(2 downto 0), q => outs(k)(2 downto 0));
  end generate;
  varied : for k in 2 to 4 generate
    c : entity work.cell generic map (a => k, b => k - 1, up => k mod 2 = 0)
      port map (p => ins(k)(2 * k - 2 downto 0), q => outs(k)(k downto 0));
  end generate;
  again : entity work.cell generic map (a => 2, b => 1, up => true)
    port map (p => ins(5)(2 downto 0), q => outs(5)(2 downto 0));
  local : for k in 1 to 2 generate
    signal z : bit_vector(k * 2 downto 0);
  begin
    assert false report "local " & integer'image(k) & " z" & integer'image(z'left) severity note;
  end generate;
end architecture bench;
