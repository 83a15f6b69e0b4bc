-- p'SUBTYPE of an unconstrained record port and of an unconstrained vector port as generic type actuals
-- of an entity instance and of a component instance, passed on to a further instance as `t => t`; the
-- signals of the instances read the bounds that the ports take from their actuals.
library ieee;
use ieee.std_logic_1164.all;
package rec_pkg is
  type frame_t is record
    hdr : std_logic_vector;
    body_words : std_logic_vector;
  end record;
end package;

entity inner is
  generic (type t; function image(x : t) return string; tag : string);
  port (x : in t; y : out t);
end entity;
architecture a of inner is
begin
  y <= x;
  process (x) begin report tag & " inner " & image(x); end process;
end architecture;

entity holder is
  generic (type t; function image(x : t) return string);
  port (x : in t; y : out t);
end entity;
architecture a of holder is
  signal mid_sig : t;
begin
  u : entity work.inner generic map (t => t, image => image, tag => holder'path_name) port map (x => x, y => mid_sig);
  y <= mid_sig;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.rec_pkg.all;
entity mid is
  port (p : in frame_t; q : out frame_t; v : in std_logic_vector);
end entity;
architecture a of mid is
  function show(f : frame_t) return string is
  begin
    return to_hstring(f.hdr) & "/" & to_hstring(f.body_words) & "(" & integer'image(f.body_words'length) & ")";
  end function;
  function show(x : std_logic_vector) return string is begin return to_string(x); end function;
  component holder is
    generic (type t; function image(x : t) return string);
    port (x : in t; y : out t);
  end component;
  signal v_out : v'subtype;
begin
  h1 : entity work.holder generic map (t => p'subtype, image => show) port map (x => p, y => q);
  h2 : holder generic map (t => v'subtype, image => show) port map (x => v, y => v_out);
  process (v_out) begin report "v_out " & to_string(v_out); end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.rec_pkg.all;
entity tb is end entity;
architecture a of tb is
  signal f_in, f_out : frame_t(hdr(7 downto 0), body_words(15 downto 0));
  signal vv : std_logic_vector(2 downto 0) := "101";
begin
  m : entity work.mid port map (p => f_in, q => f_out, v => vv);
  process begin
    f_in <= (x"AB", x"1234");
    wait for 1 ns;
    report "f_out " & to_hstring(f_out.hdr) & " " & to_hstring(f_out.body_words);
    vv <= "010";
    wait;
  end process;
end architecture;
