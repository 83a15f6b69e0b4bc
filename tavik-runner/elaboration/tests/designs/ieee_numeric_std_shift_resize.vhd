-- numeric_std shifts, rotations and resizing: every shift operator and function on unsigned and
-- signed, negative and oversized counts, resize that truncates or extends the sign, the
-- conversions at their limits, and std_match.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable u : unsigned(7 downto 0) := "10010110";
    variable s : signed(7 downto 0) := "10010110";
    variable n : integer;
    variable u3 : unsigned(2 downto 0);
    variable s3 : signed(2 downto 0);
  begin
    report "sl " & to_string(shift_left(u, 3)) & " " & to_string(shift_right(u, 3)) & " "
      & to_string(shift_left(s, 3)) & " " & to_string(shift_right(s, 3));
    report "ro " & to_string(rotate_left(u, 3)) & " " & to_string(rotate_right(u, 3)) & " "
      & to_string(rotate_left(s, 11)) & " " & to_string(rotate_right(s, 8));
    report "big " & to_string(shift_left(u, 9)) & " " & to_string(shift_right(s, 20)) & " "
      & to_string(shift_right(signed'("0110"), 9));
    -- operators: sll and srl fill with zero, sla and sra with the sign for signed, negative counts turn
    for k in -2 to 2 loop
      report "op " & integer'image(k) & " " & to_string(u sll k) & " " & to_string(u srl k) & " "
        & to_string(s sla k) & " " & to_string(s sra k) & " " & to_string(u rol k) & " "
        & to_string(s ror k);
    end loop;
    report "ua " & to_string(u sra 2) & " " & to_string(u sla 2);
    -- resize keeps the sign bit of signed and drops the top of unsigned
    report "rs " & to_string(resize(s, 4)) & " " & to_string(resize(s, 12)) & " "
      & to_string(resize(u, 4)) & " " & to_string(resize(u, 12)) & " "
      & to_string(resize(signed'("0111"), 2)) & " " & to_string(resize(signed'("1000"), 2));
    report "rv " & to_string(resize(u, u3)) & " " & to_string(resize(s, s3));
    -- conversions at their edges
    report "cv " & to_string(to_unsigned(255, 8)) & " " & to_string(to_signed(-128, 8)) & " "
      & to_string(to_signed(127, 8)) & " " & integer'image(to_integer(unsigned'(x"FFFFFFF")))
      & " " & integer'image(to_integer(signed'(x"80000000")));
    report "vs " & to_string(to_unsigned(5, u3)) & " " & to_string(to_signed(-3, s3));
    -- std_match treats '-' as a wildcard and anything not 01LH as a mismatch
    report "sm " & boolean'image(std_match(unsigned'("1-0L"), unsigned'("110H")))
      & boolean'image(std_match(unsigned'("1-0L"), unsigned'("1100")))
      & boolean'image(std_match(signed'("10"), signed'("1X")))
      & boolean'image(std_match(std_logic_vector'("--"), std_logic_vector'("XZ")))
      & boolean'image(std_match('H', '1')) & boolean'image(std_match('-', 'U'));
    n := 0;
    for k in 0 to 7 loop
      if u(k) = '1' then
        n := n + 2 ** k;
      end if;
    end loop;
    assert n = to_integer(u) report "bits and to_integer disagree" severity failure;
    report "done " & integer'image(n);
    wait;
  end process;
end architecture;
