entity tb is end;
architecture a of tb is
  type bv_d is array (natural range <>) of bit;
  type int_arr is array (positive range <>) of integer;
begin
  process
    variable b : bit_vector(7 downto 0) := "10110001";
    variable u : bit_vector(1 to 5) := "11001";
    variable n : bit_vector(1 to 0);
    variable bo : boolean_vector(0 to 3) := (true, false, true, true);
    variable ia : int_arr(1 to 4) := (3, -7, 12, 0);
    variable s : integer := -3;
  begin
    report to_string(b sll 3) & " " & to_string(b srl 3) & " " & to_string(b sla 3) & " " & to_string(b sra 3);
    report to_string(b sll s) & " " & to_string(b sra s) & " " & to_string(b rol s) & " " & to_string(b ror 11);
    report to_string(u sla 2) & " " & to_string(u sra 2) & " " & to_string(u sra -2) & " " & to_string(u sla -2);
    report to_string(n sll 1) & "|" & to_string(n rol 3) & "|" & to_string(n & n);
    report bit'image(and b) & bit'image(or b) & bit'image(xor b) & bit'image(nand b) & bit'image(nor b) & bit'image(xnor b);
    report bit'image(and n) & bit'image(or n) & bit'image(xor n) & bit'image(xnor n);
    report boolean'image(and bo) & boolean'image(or bo) & boolean'image(xor bo);
    report to_string(b and '1') & " " & to_string('0' or b) & " " & to_string(b xor '1') & " " & to_string(not u);
    report boolean'image((bo and true) = bo) & boolean'image((not bo) = (false, true, false, false)) & boolean'image((bo nand (true, true, false, false)) = (false, true, true, true));
    report integer'image(minimum(ia)) & " " & integer'image(maximum(ia)) & " " & integer'image(maximum(int_arr'(1 => 5)));
    report boolean'image(string'("abc") < "abd") & boolean'image(string'("ab") < "abc") & boolean'image(string'("b") > "abc") & boolean'image(u > "1100");
    report boolean'image(b(3 downto 0) = "0001") & boolean'image(bit_vector'("10") = bit_vector(bv_d'("10")));
    report to_string(minimum(b, "10110010")) & " " & to_string(maximum(u, "111")) & " " & minimum(string'("zz"), "zza");
    report to_string(b(7 downto 4) & b(0) & '1' & u(2 to 3));
    report integer'image(5 mod (-3)) & integer'image(-5 mod 3) & integer'image(5 rem (-3)) & integer'image(-5 rem 3) & " " & integer'image(2 ** 10) & " " & real'image(2.0 ** (-2)) & " " & integer'image((-2) ** 3);
    report integer'image(abs (-2147483647)) & " " & integer'image(-(-7)) & " " & integer'image(+5);
    report boolean'image((bit'('1') ?= '1') = '1') & std.standard.to_string(bit'('0') ?< '1') & to_string(b ?= "10110001") & to_string(u ?/= "11001");
    wait;
  end process;
end;
