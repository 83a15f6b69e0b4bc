-- Unconstrained signal formals of subprograms associated in parts take the index range that the parts
-- span, in the direction of the index subtype.
entity tb is
end;
architecture a of tb is
  signal a : bit_vector(3 downto 0) := "1010";
  signal b : bit_vector(0 to 3) := "0011";
  signal c : bit := '1';
  signal x : bit_vector(1 downto 0);
  signal y : bit_vector(0 to 2);
  procedure show(signal s : in bit_vector) is
  begin
    report to_string(s) & " left " & integer'image(s'left) & " right " & integer'image(s'right) &
      " length " & integer'image(s'length);
  end;
  procedure drive(signal o : out bit_vector; v : bit_vector) is
  begin
    o <= v;
  end;
  procedure watch(signal s : in bit_vector) is
  begin
    wait on s;
    report "changed " & to_string(s);
  end;
begin
  process
  begin
    show(s(0 to 1) => a(1 downto 0), s(2 to 3) => b(2 to 3));
    show(s(4) => c, s(5 to 6) => a(3 downto 2));
    drive(o(0 to 1) => x, o(2 to 4) => y, v => "10110");
    wait for 1 ns;
    report "x " & to_string(x) & " y " & to_string(y);
    wait;
  end process;
  process
  begin
    watch(s(1) => c, s(2) => b(0));
    wait;
  end process;
  c <= '0' after 2 ns;
end;
