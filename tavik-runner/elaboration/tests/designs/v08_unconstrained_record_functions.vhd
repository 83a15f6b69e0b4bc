-- Functions that build and join records with unconstrained array elements, signals of arrays of such
-- records, an alias of another direction on an element and a case on a concatenation.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type frame is record
    data : std_ulogic_vector;
    len : natural;
  end record;
  type frame_array is array (natural range <>) of frame;
  function make(n : natural) return frame is
    variable f : frame(data(n - 1 downto 0));
  begin
    f.data := (others => '1');
    f.data(0) := '0';
    f.len := n;
    return f;
  end function;
  function join(a, b : frame) return frame is
  begin
    return (data => a.data & b.data, len => a.len + b.len);
  end function;
  signal fs : frame_array(0 to 1)(data(3 downto 0));
  signal one : frame(data(7 downto 0));
begin
  process
    variable f : frame(data(2 downto 0)) := make(3);
    alias rev : std_ulogic_vector(0 to 2) is f.data;
    variable s : string(1 to 3);
  begin
    report to_string(f.data) & " " & integer'image(f.len) & " " & to_string(rev) & " " & integer'image(rev'left);
    report to_string(join(make(2), make(3)).data) & " " & integer'image(join(make(1), make(1)).len);
    fs(1) <= make(4);
    one <= join(make(4), make(4));
    wait for 1 ns;
    report to_string(fs(1).data) & " " & integer'image(fs(1).len) & " " & to_string(one.data) & " " & integer'image(fs(0).data'length);
    for i in f.data'reverse_range loop
      s(i + 1) := std_ulogic'image(f.data(i))(2);
    end loop;
    report s;
    case s(1) & s(2 to 3) is
      when "011" => report "case on concatenation";
      when others => report "other " & s;
    end case;
    wait;
  end process;
end architecture;
