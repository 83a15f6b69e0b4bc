library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
begin
  process
  begin
    report to_hstring(to_signed(integer'low, 64)) & " " & to_hstring(to_signed(integer'high, 70)) & " " & to_hstring(to_unsigned(natural'high, 65));
    report to_hstring(to_signed(-1, 100)) & " " & to_hstring(to_signed(-5, 3)) & " " & to_hstring(to_unsigned(0, 1));
    report integer'image(to_integer(signed'(x"FFFFFFFFFFFFFFFF"))) & " " & integer'image(to_integer(signed'(x"FFFFFFFF80000000")))
      & " " & integer'image(to_integer(signed'(x"000000007FFFFFFF"))) & " " & integer'image(to_integer(unsigned'(x"0000000000000000000000007FFFFFFF")));
    report integer'image(to_integer(signed'("1"))) & " " & integer'image(to_integer(signed'("01"))) & " " & integer'image(to_integer(unsigned'("H")))
      & " " & integer'image(to_integer(signed'("LHHH"))) & " " & integer'image(to_integer(signed'("HLLL")));
    report to_string(to_unsigned(5, 3) + to_unsigned(3, 3)) & " " & to_string(to_signed(-4, 3) - 1) & " " & to_string(to_signed(3, 3) + 1);
    report to_string(unsigned'("HL") + unsigned'("LH")) & " " & to_string(signed'("HLL") * signed'("LHH")) & " " & to_string(unsigned'("HHHH") / unsigned'("LLH"));
    wait;
  end process;
end;
