library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  -- attributes of unconstrained parameters used where only a single choice or a computed range is allowed
  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;
  function fill_top(v : std_logic_vector; n : natural) return std_logic_vector is
    variable r : std_logic_vector(v'length - 1 downto 0) := (others => '0');
  begin
    r(r'high downto r'high - n + 1) := (others => '1');
    return r;
  end function;
  function ones(v : std_logic_vector) return std_logic_vector is
  begin
    return (v'range => '1');
  end function;
  function one_hot(v : std_logic_vector; i : natural) return std_logic_vector is
    variable r : std_logic_vector(v'range) := (others => '0');
  begin
    r(i) := '1';
    return r;
  end function;
  constant K : std_logic_vector(7 downto 0) := (7 => '1', 0 => '1', others => '0');
begin
  process
    variable v : std_logic_vector(5 downto 0) := "110100";
  begin
    report "reverse " & to_string(reverse(v)) & " fill_top " & to_string(fill_top(v, 2)) & " ones " & to_string(ones(v(3 downto 1)));
    report "one_hot " & to_string(one_hot(v, 4)) & " K " & to_string(K) & " K'high=>" & to_string(K'subtype'(K'high => '0', others => '1'));
    wait;
  end process;
end;
