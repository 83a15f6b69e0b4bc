-- Priority encoders and one-hot multiplexers in several common styles: a for loop with exit, a
-- recursive function, a conditional signal assignment chain, and an and-or one-hot mux over records
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  generic (N : positive := 8; STYLE : natural := 0);
  port (req : in std_logic_vector(N - 1 downto 0); idx : out unsigned(2 downto 0); any : out std_logic);
end entity;

architecture rtl of prio_enc is
  -- index of the highest set bit by halving, found without a loop
  function top_bit(v : std_logic_vector) return natural is
    constant H : natural := v'length / 2;
    alias w : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    if v'length = 1 then
      return 0;
    elsif (or w(w'high downto H)) = '1' then
      return H + top_bit(w(w'high downto H));
    else
      return top_bit(w(H - 1 downto 0));
    end if;
  end function;
begin
  any <= or req;
  loop_style : if STYLE = 0 generate
    process (req)
    begin
      idx <= (others => '0');
      for i in req'high downto req'low loop
        if req(i) = '1' then
          idx <= to_unsigned(i, idx'length);
          exit;
        end if;
      end loop;
    end process;
  elsif STYLE = 1 generate
    idx <= to_unsigned(top_bit(req), idx'length);
  else generate
    idx <= "111" when req(7) = '1' else
           "110" when req(6) = '1' else
           "101" when req(5) = '1' else
           "100" when req(4) = '1' else
           "011" when req(3) = '1' else
           "010" when req(2) = '1' else
           "001" when req(1) = '1' else
           "000";
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mux_pkg is
  type flit is record
    dest : unsigned(1 downto 0);
    payload : std_logic_vector(11 downto 0);
  end record;
  type flit_array is array (natural range <>) of flit;
  function onehot_mux(sel : std_logic_vector; inputs : flit_array) return flit;
end package;

package body mux_pkg is
  function onehot_mux(sel : std_logic_vector; inputs : flit_array) return flit is
    variable r : flit := (dest => (others => '0'), payload => (others => '0'));
  begin
    assert sel'length = inputs'length report "select width" severity failure;
    for i in inputs'range loop
      r.dest := r.dest or (inputs(i).dest and (r.dest'range => sel(sel'low + i - inputs'low)));
      r.payload := r.payload or (inputs(i).payload and (r.payload'range => sel(sel'low + i - inputs'low)));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mux_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal req : std_logic_vector(7 downto 0) := x"00";
  type idx_array is array (0 to 2) of unsigned(2 downto 0);
  signal idx : idx_array;
  signal any : std_logic_vector(0 to 2);
  constant FLITS : flit_array(0 to 3) := (("00", x"111"), ("01", x"2A2"), ("10", x"333"), ("11", x"C44"));
begin
  styles : for s in 0 to 2 generate
    u : entity work.prio_enc generic map (STYLE => s) port map (req => req, idx => idx(s), any => any(s));
  end generate;

  process
    variable f : flit;
    variable onehot : std_logic_vector(3 downto 0);
  begin
    for k in 0 to 40 loop
      req <= std_logic_vector(to_unsigned((k * 37 + k / 3) mod 256, 8));
      wait for 1 ns;
      assert idx(0) = idx(1) and idx(1) = idx(2) and any = (0 to 2 => any(0))
        report "styles disagree on " & to_string(req) & ": " & to_string(idx(0)) & " " & to_string(idx(1)) & " "
          & to_string(idx(2)) severity error;
    end loop;
    req <= "00100110";
    wait for 1 ns;
    report "highest of 00100110 is " & integer'image(to_integer(idx(1))) & ", any " & to_string(any);
    req <= x"00";
    wait for 1 ns;
    report "none: " & to_string(idx(0)) & " any " & to_string(any);
    for i in 0 to 3 loop
      onehot := (others => '0');
      onehot(i) := '1';
      f := onehot_mux(onehot, FLITS);
      report "select " & to_string(onehot) & ": dest " & to_string(f.dest) & " payload " & to_hstring(f.payload);
    end loop;
    f := onehot_mux("0101", FLITS);
    report "literal 0101, indexed 0 to 3 (or-ed): " & to_string(f.dest) & " " & to_hstring(f.payload);
    wait;
  end process;
end architecture;
