-- Parts of a formal bounded by attributes of signals, constants and variables, which are locally static
-- when the object's subtype is.
entity sub is
  port (v : in bit_vector(3 downto 0); w : in bit_vector(0 to 5));
end;
architecture rtl of sub is
begin
  process
  begin
    wait for 1 ns;
    report to_string(v) & " " & to_string(w);
    wait;
  end process;
end;

entity tb is end;
architecture t of tb is
  signal a : bit_vector(3 downto 0) := "1010";
  constant k : bit_vector(1 to 2) := "01";
  procedure show(x : bit_vector(0 to 3)) is
  begin
    report "show " & to_string(x);
  end;
begin
  u1: entity work.sub
    port map (v(a'high downto a'low + 2) => a(1 downto 0), v(a'low + 1 downto a'low) => a(3 downto 2),
              w(k'low - 1 to k'high) => "110", w(k'length + 1 to k'length + 3) => "001");
  u2: entity work.sub
    port map (v(a'left) => a(a'right), v(a'length - 2) => a(1), v(a'high - 2 downto 0) => a(3 downto 2),
              w(0 to a'length + 1) => "011011");
  process
    variable b : bit_vector(5 downto 2) := "0011";
  begin
    show(x(b'low - 2 to b'low - 1) => "10", x(b'high - 3 to b'high - 2) => b(3 downto 2));
    wait;
  end process;
end;
