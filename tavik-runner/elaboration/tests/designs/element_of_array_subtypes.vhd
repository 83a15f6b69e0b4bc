-- 'ELEMENT of array types and subtypes, whose element ranges a partial or full constraint gives
entity tb is
end entity;

architecture test of tb is
  type bv_arr is array (natural range <>) of bit_vector;
  type bv_mat is array (natural range <>, natural range <>) of bit_vector;
  subtype open_rows is bv_arr(open)(4 downto 1);
  subtype rows is bv_arr(0 to 1)(2 to 3);
  subtype grid is bv_mat(0 to 1, 0 to 2)(7 downto 5);
  subtype row is rows'element;
begin
  process
    variable x : open_rows(0 to 1);
    variable y : open_rows'element;
    variable sum : integer := 0;
    variable z : row := "10";
  begin
    report integer'image(x'element'length) & " " & integer'image(rows'element'left) & " " &
           integer'image(rows'element'right);
    report integer'image(open_rows'element'length) & " " & integer'image(open_rows'element'left) & " " &
           boolean'image(open_rows'element'ascending);
    report integer'image(grid'element'length) & " " & integer'image(grid'element'low) & " " &
           integer'image(y'length) & " " & integer'image(y'left);
    for i in open_rows'element'reverse_range loop
      sum := sum * 10 + i;
    end loop;
    for i in rows'element'range loop
      sum := sum * 10 + i;
    end loop;
    report integer'image(sum) & " " & to_string(z) & integer'image(z'right);
    wait;
  end process;
end architecture;
