-- GHDL 2.0 answers 'LEFTOF of the left bound of a descending subtype with a value outside it instead of
-- stopping with an error, against the language; the expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  type level is ('L', 'M', 'H', 'X');
  subtype down_level is level range 'H' downto 'L';
begin
  process
    variable v : level := 'H';
    variable r : level;
  begin
    report "before " & level'image(v);
    r := down_level'leftof(v);
    report "not reached " & level'image(r);
    wait;
  end process;
end architecture sim;
