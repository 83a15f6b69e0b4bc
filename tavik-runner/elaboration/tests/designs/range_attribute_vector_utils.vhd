library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Utility functions written for any index range and direction, as libraries of cores do.
package vec_utils is
  function reverse_bits(v : std_logic_vector) return std_logic_vector;
  function count_ones(v : std_logic_vector) return natural;
  function parity(v : std_logic_vector) return std_logic;
  function onehot_to_index(v : std_logic_vector) return integer;
  function leading_zeros(v : std_logic_vector) return natural;
  function normalize(v : std_logic_vector) return std_logic_vector;
  function clog2(n : positive) return natural;
  function describe(v : std_logic_vector) return string;
end package;

package body vec_utils is
  function reverse_bits(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(i) := v(v'left + v'right - i);
    end loop;
    return r;
  end function;

  function count_ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function parity(v : std_logic_vector) return std_logic is
  begin
    return xor v;
  end function;

  function onehot_to_index(v : std_logic_vector) return integer is
  begin
    if count_ones(v) /= 1 then
      return -1;
    end if;
    for i in v'reverse_range loop
      if v(i) = '1' then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  -- zeros before the first '1', scanning from the left end
  function leading_zeros(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      exit when v(i) = '1';
      n := n + 1;
    end loop;
    return n;
  end function;

  -- the same bits as a descending vector ending at 0
  function normalize(v : std_logic_vector) return std_logic_vector is
    alias n : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    return n;
  end function;

  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable p : positive := 1;
  begin
    while p < n loop
      p := p * 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function describe(v : std_logic_vector) return string is
  begin
    if v'ascending then
      return "(" & integer'image(v'left) & " to " & integer'image(v'right) & ")";
    else
      return "(" & integer'image(v'left) & " downto " & integer'image(v'right) & ")";
    end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_utils.all;

-- A one-hot to binary encoder whose output width follows from its input width.
entity onehot_encoder is
  generic (N : positive);
  port (onehot : in std_logic_vector(N - 1 downto 0);
        index : out unsigned(clog2(N) - 1 downto 0); error : out std_logic);
end entity;

architecture rtl of onehot_encoder is
begin
  process (onehot)
    variable i : integer;
  begin
    i := onehot_to_index(onehot);
    if i < 0 then
      index <= (others => '0');
      error <= '1';
    else
      index <= to_unsigned(i, index'length);
      error <= '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_utils.all;

entity tb is
end entity;

architecture sim of tb is
  signal oh : std_logic_vector(11 downto 0) := (others => '0');
  signal idx : unsigned(3 downto 0);
  signal err : std_logic;
begin
  enc : entity work.onehot_encoder generic map (N => 12) port map (oh, idx, err);

  process
    variable up : std_logic_vector(3 to 10) := "11010010";
    variable down : std_logic_vector(12 downto 5) := "11010010";
    variable odd : std_logic_vector(20 to 24) := "10110";
    variable errors : natural := 0;
  begin
    report "up " & describe(up) & ": reversed " & to_string(reverse_bits(up)) & " "
      & describe(reverse_bits(up)) & ", ones " & integer'image(count_ones(up))
      & ", parity " & std_logic'image(parity(up)) & ", leading zeros " & integer'image(leading_zeros(up));
    report "down " & describe(down) & ": reversed " & to_string(reverse_bits(down)) & ", normalized "
      & describe(normalize(down)) & " " & to_string(normalize(down));
    report "short range " & describe(odd) & ": reversed " & to_string(reverse_bits(odd))
      & ", normalized " & describe(normalize(odd)) & ", low " & integer'image(odd'low)
      & ", high " & integer'image(odd'high) & ", length " & integer'image(odd'length);
    report "one-hot indexes: " & integer'image(onehot_to_index("0000100"))
      & " " & integer'image(onehot_to_index(up(3 to 5) & "00")) & " "
      & integer'image(onehot_to_index(std_logic_vector'("0100")));
    report "clog2: " & integer'image(clog2(1)) & " " & integer'image(clog2(2)) & " "
      & integer'image(clog2(12)) & " " & integer'image(clog2(1024)) & " " & integer'image(clog2(1025));

    for i in oh'range loop
      oh <= (others => '0');
      oh(i) <= '1';
      wait for 1 ns;
      if err /= '0' or to_integer(idx) /= i then
        errors := errors + 1;
      end if;
    end loop;
    oh <= "000100100000";
    wait for 1 ns;
    report "encoder: " & integer'image(errors) & " errors; two hot gives error " & std_logic'image(err)
      & ", index width " & integer'image(idx'length);
    wait;
  end process;
end architecture;
