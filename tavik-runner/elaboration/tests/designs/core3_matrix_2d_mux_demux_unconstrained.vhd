-- Generic muxes and demuxes over unconstrained arrays as 2008 cores write
-- them: an array of std_logic_vector with unconstrained elements whose
-- widths come from the actual, a 2-D std_logic matrix port with a
-- transposer and row/column parity, and a one-hot mux built by or-reducing
-- and-masked inputs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vec_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type bit_matrix is array (natural range <>, natural range <>) of std_logic;
  function clog2(n : positive) return natural;
end package;

package body vec_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop r := r + 1; end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;

entity gen_mux is
  port (
    inputs : in slv_array;
    sel : in unsigned;
    y : out std_logic_vector);
end entity;

architecture rtl of gen_mux is
begin
  assert 2 ** sel'length >= inputs'length report "select too narrow" severity failure;
  assert y'length = inputs(inputs'low)'length report "width mismatch" severity failure;
  y <= inputs(to_integer(sel)) when to_integer(sel) <= inputs'high else (y'range => 'X');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;

entity onehot_mux is
  port (
    inputs : in slv_array;
    sel : in std_logic_vector;
    y : out std_logic_vector);
end entity;

architecture rtl of onehot_mux is
begin
  process (all)
    variable acc : std_logic_vector(y'range);
  begin
    acc := (others => '0');
    for i in inputs'range loop
      acc := acc or (inputs(i) and (y'range => sel(i)));
    end loop;
    y <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;

entity demux is
  port (
    d : in std_logic_vector;
    sel : in natural;
    outputs : out slv_array);
end entity;

architecture rtl of demux is
begin
  process (d, sel)
  begin
    for i in outputs'range loop
      if i = sel then
        outputs(i) <= d;
      else
        outputs(i) <= (outputs(i)'range => '0');
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.vec_pkg.all;

entity transposer is
  port (
    m : in bit_matrix;
    t : out bit_matrix;
    row_par : out std_logic_vector;
    col_par : out std_logic_vector);
end entity;

architecture rtl of transposer is
begin
  process (m)
    variable p : std_logic;
  begin
    for r in m'range(1) loop
      p := '0';
      for c in m'range(2) loop
        t(c, r) <= m(r, c);
        p := p xor m(r, c);
      end loop;
      row_par(r) <= p;
    end loop;
    for c in m'range(2) loop
      p := '0';
      for r in m'range(1) loop
        p := p xor m(r, c);
      end loop;
      col_par(c) <= p;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal words : slv_array(0 to 4)(11 downto 0);
  signal sel3 : unsigned(2 downto 0) := "000";
  signal y12 : std_logic_vector(11 downto 0);
  signal nibbles : slv_array(2 downto 0)(3 downto 0) := (x"A", x"5", x"C");
  signal oh : std_logic_vector(2 downto 0) := "000";
  signal y4 : std_logic_vector(3 downto 0);
  signal outs : slv_array(1 to 3)(5 downto 0);
  signal dsel : natural := 0;
  signal m : bit_matrix(0 to 2, 0 to 4);
  signal t : bit_matrix(0 to 4, 0 to 2);
  signal rp : std_logic_vector(0 to 2);
  signal cp : std_logic_vector(0 to 4);
begin
  mux : entity work.gen_mux port map (inputs => words, sel => sel3, y => y12);
  ohm : entity work.onehot_mux port map (inputs => nibbles, sel => oh, y => y4);
  dmx : entity work.demux port map (d => "101101", sel => dsel, outputs => outs);
  tr : entity work.transposer port map (m => m, t => t, row_par => rp, col_par => cp);

  process
    variable line_img : string(1 to 5);
  begin
    for i in words'range loop
      words(i) <= std_logic_vector(to_unsigned(i * 273, 12));
    end loop;
    for s in 0 to 7 loop
      sel3 <= to_unsigned(s, 3);
      wait for 1 ns;
      if s <= 4 then
        assert to_integer(unsigned(y12)) = s * 273 severity error;
      else
        assert y12 = (11 downto 0 => 'X') report "out of range select" severity error;
      end if;
    end loop;
    report "mux word 3 = " & to_hstring(words(3)) & ", element width " & integer'image(words'element'length);
    oh <= "010";
    wait for 1 ns;
    assert y4 = x"5" severity error;
    oh <= "101";
    wait for 1 ns;
    report "one-hot mux of 101: " & to_hstring(y4);
    assert y4 = x"E" severity error;
    for s in 0 to 4 loop
      dsel <= s;
      wait for 1 ns;
      for i in outs'range loop
        if i = s then
          assert outs(i) = "101101" severity error;
        else
          assert outs(i) = "000000" severity error;
        end if;
      end loop;
    end loop;
    for r in 0 to 2 loop
      for c in 0 to 4 loop
        m(r, c) <= '1' when (r * 5 + c) mod 3 = 0 else '0';
      end loop;
    end loop;
    wait for 1 ns;
    for c in 0 to 4 loop
      for r in 0 to 2 loop
        assert t(c, r) = m(r, c) severity error;
        line_img(1 + r) := std_logic'image(t(c, r))(2);
      end loop;
      report "row " & integer'image(c) & " of the transpose: " & line_img(1 to 3);
    end loop;
    report "row parity " & to_string(rp) & ", column parity " & to_string(cp);
    wait;
  end process;
end architecture;
