-- Concatenation of arrays whose elements are arrays: element & array, array & element, element & element,
-- null operands, and the bounds of the result.
entity tb is
end entity;

architecture sim of tb is
  subtype word is bit_vector(1 downto 0);
  type words is array (natural range <>) of word;

  function image(w : words) return string is
    variable s : string(1 to 3 * w'length);
    variable k : positive := 1;
  begin
    for i in w'range loop
      s(k to k + 2) := to_string(w(i)) & ",";
      k := k + 3;
    end loop;
    return "[" & s & "] " & integer'image(w'left) & " to " & integer'image(w'right);
  end function;
begin
  process
    variable a : words(3 to 4) := ("01", "10");
    variable none : words(1 to 0);
    variable w : word := "11";
    variable grown : words(0 to 4);
  begin
    report image(a & w);
    report image(w & a);
    report image(words'(w & "00"));
    report image(none & w);
    report image(w & none);
    report image(a & none & a);
    -- Two null operands give the right operand (GHDL 2.0 fails on it).
    report image(none & none);
    grown := a & w & a;
    report image(grown);
    grown := "00" & grown(0 to 3);
    report image(grown);
    grown(1 to 2) := grown(3 to 3) & w;
    report image(grown);
    wait;
  end process;
end architecture;
