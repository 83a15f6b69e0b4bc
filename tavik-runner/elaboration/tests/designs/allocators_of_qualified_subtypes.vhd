-- Allocators whose qualified expressions constrain some or all index ranges take those ranges,
-- not the ranges of the operand's value
entity tb is
end entity;

architecture test of tb is
  type int_arr is array (integer range <>) of integer;
  subtype int3 is int_arr(1 to 3);
  type int_ptr is access int_arr;
  type bv_arr is array (natural range <>) of bit_vector;
  subtype open_rows is bv_arr(open)(3 downto 0);
  subtype rows is bv_arr(0 to 1)(1 to 4);
  type rows_ptr is access bv_arr;
  type urec is record n : integer; v : bit_vector; end record;
  subtype urec4 is urec(v(0 to 3));
  type urec_ptr is access urec;
begin
  process
    variable b : bv_arr(2 to 3)(7 downto 4) := ("1100", "0011");
    variable ints : int_arr(7 downto 3) := (1, 2, 3, 4, 5);
    variable u : urec(v(9 downto 6)) := (5, "1001");
    variable p : rows_ptr;
    variable q : int_ptr;
    variable r : urec_ptr;
  begin
    p := new open_rows'(b);
    report integer'image(p'left) & " " & integer'image(p(2)'left) & " " & to_string(p(3));
    p := new rows'(b);
    report integer'image(p'left) & " " & integer'image(p(1)'left) & " " & to_string(p(0));
    p := new bv_arr'(b);
    report integer'image(p'left) & " " & integer'image(p(2)'left);
    q := new int3'(ints(5 downto 3));
    report integer'image(q'left) & " " & integer'image(q(1)) & " " & boolean'image(q'ascending);
    r := new urec4'(u);
    report integer'image(r.v'left) & " " & to_string(r.v) & " " & boolean'image(r.v'ascending);
    wait;
  end process;
end architecture;
