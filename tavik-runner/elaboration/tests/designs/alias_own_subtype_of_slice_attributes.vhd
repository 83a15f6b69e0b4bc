-- An alias of a slice with a subtype of its own: an unconstrained one takes the slice's bounds, a
-- constrained one its own; 'LENGTH, 'LEFT, 'RIGHT, 'LOW, 'HIGH, 'ASCENDING, 'RANGE and a variable of
-- x'SUBTYPE follow them.
entity tb is
end entity;
architecture sim of tb is
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias lo : bit_vector is bits(3 downto 0);
  alias lc : bit_vector(1 to 4) is bits(3 downto 0);
begin
  process
    variable vlo : lo'subtype;
    variable vlc : lc'subtype;
  begin
    vlo := lo; vlc := lc;
    report "lo " & integer'image(lo'length) & " " & integer'image(lo'left) & " " & integer'image(lo'right) & " " & boolean'image(lo'ascending) & " " & to_string(lo);
    report "lo low high " & integer'image(lo'low) & " " & integer'image(lo'high) & " lc " & integer'image(lc'low) & " " & integer'image(lc'high);
    report "vlo " & integer'image(vlo'length) & " " & integer'image(vlo'left) & " " & integer'image(vlo'right) & " " & to_string(vlo);
    report "lc " & integer'image(lc'length) & " " & integer'image(lc'left) & " " & integer'image(lc'right) & " " & boolean'image(lc'ascending) & " " & to_string(lc);
    report "lc(1) " & bit'image(lc(1)) & " lo(3) " & bit'image(lo(3));
    report "vlc " & integer'image(vlc'length) & " " & integer'image(vlc'left) & " " & integer'image(vlc'right) & " " & to_string(vlc);
    for i in lo'range loop
      report "lo " & integer'image(i) & " " & bit'image(lo(i));
    end loop;
    for i in lc'range loop
      report "lc " & integer'image(i) & " " & bit'image(lc(i));
    end loop;
    wait;
  end process;
end architecture;
