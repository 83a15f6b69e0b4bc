/* A context declaration used by a later design unit, the IEEE context, block comments, extended
   identifiers, the bit-string literals of VHDL-2008 (lengths, signs, decimal and the extra digits) and
   based abstract literals. */
context lib_ctx is
  library ieee;
  use ieee.std_logic_1164.all, ieee.numeric_std.all;
end context lib_ctx;

library ieee;
context ieee.ieee_std_context;  -- the standard's own context
package \pkg.with dots\ is
  constant \Wide Value\ : unsigned(11 downto 0) := 12UX"A5";
  constant \wide value\ : natural := 3;  -- extended identifiers are case sensitive
  type \state\ is (\Idle\, \run fast\, \x\\y\);
end package;

context work.lib_ctx;
use work.\pkg.with dots\.all;
entity tb is end entity;
architecture sim of tb is
  signal \sig-1\ : std_ulogic_vector(7 downto 0) := 8SX"F" /* sign-extended */;
begin
  process
    variable s : \state\ := \run fast\;
    constant empty_b : bit_vector := B"";
    constant empty_x : bit_vector := 0X"";
  begin
    report "12UX A5 = " & to_string(\Wide Value\) & " other = " & integer'image(\wide value\);
    report "8SX F = " & to_string(\sig-1\) & " 8UX F = " & to_string(std_ulogic_vector'(8UX"F"));
    report "12SX F = " & to_string(bit_vector'(12SX"F")) & " 12SB 10 = " & to_string(bit_vector'(12SB"10"));
    report "8D 25 = " & to_string(bit_vector'(8D"25")) & " D 255 = " & to_string(bit_vector'(D"255")) &
           " 4D 9 = " & to_string(bit_vector'(4D"9"));
    report "6O 17 = " & to_string(bit_vector'(6O"17")) & " 5UO 17 = " & to_string(bit_vector'(5UO"17")) &
           " 7SO 7 = " & to_string(bit_vector'(7SO"7"));
    report "3B 1_01 = " & to_string(bit_vector'(3B"1_01")) & " 2X 03 = " &
           to_string(bit_vector'(2X"03")) & " 6SX C = " & to_string(bit_vector'(6SX"C"));
    report "metavalues X\""1Z\"" = " & to_string(std_ulogic_vector'(X"1Z")) & " 8UX ZX = " &
           to_string(std_ulogic_vector'(8UX"ZX")) & " B\""-_W\"" = " & to_string(std_ulogic_vector'(B"-_W"));
    report "empty " & integer'image(empty_b'length) & " " & integer'image(empty_x'length);
    report "enum " & \state\'image(s) & " " & \state\'image(\state\'succ(s)) & " " & \state\'image(\Idle\) &
           " pos " & integer'image(\state\'pos(\x\\y\));
    assert \state\'value("\run fast\") = \run fast\ report "value of an extended literal" severity error;
    report "abstract " & integer'image(1E3) & " " & integer'image(16#FF#) & " " & integer'image(8#777#) & " " &
           integer'image(2#1111_0000#) & " " & integer'image(16#F#E2) & " " & real'image(2#1.1#E1) & " " &
           real'image(16#A.8#) & " " & real'image(12_3.4_5) & " " & time'image(16#A# ps) & " " &
           time'image(0.001 us);
    -- a line comment /* does not open a block comment
    report "done" /* a block
    comment spanning lines */ ;
    wait;
  end process;
end architecture;
