-- A configurable pipeline built with the VHDL-2008 generate forms: an if/elsif/else generate with
-- alternative labels picking a stage kind per index, a case generate on a generic, nested for
-- generates over a 2-D array of taps, and blocks with their own ports and port maps; the bench reads
-- the stage outputs, a 'delayed copy of a record signal and the alternative chosen by each stage.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (mode : natural := 1);
end entity;

architecture bench of tb is
  constant stages : positive := 5;
  type ints is array (0 to stages) of integer;
  signal pipe : ints := (others => 0);
  type sample_t is record
    value : integer;
    tag : character;
  end record;
  signal sample : sample_t := (0, '-');
  type grid_t is array (0 to 2, 0 to 3) of integer;
  signal grid : grid_t := (others => (others => 0));
  signal mode_name : string(1 to 6);
begin
  chain : for i in 1 to stages generate
    kind : if double : i mod 3 = 0 generate
      pipe(i) <= pipe(i - 1) * 2;
    elsif negate : i = 1 generate
      pipe(i) <= -pipe(i - 1);
    else plus : generate
      signal offset : integer := i * 10;
    begin
      pipe(i) <= pipe(i - 1) + offset;
    end generate;
  end generate;

  selected : case mode generate
    when m0 : 0 =>
      mode_name <= "zero  ";
    when m1 : 1 | 2 =>
      mode_name <= "low   ";
    when others =>
      mode_name <= "higher";
  end generate;

  rows : for r in 0 to 2 generate
    cols : for c in 0 to 3 generate
      cell : block
        port (a : in integer; y : out integer);
        port map (a => pipe(r + c), y => grid(r, c));
      begin
        y <= a + r * 100 + c;
      end block;
    end generate;
  end generate;

  main : process
  begin
    pipe(0) <= 7;
    sample <= (5, 'a');
    wait for 1 ns;
    sample <= (6, 'b');
    wait for 0.5 ns;
    report "mode " & mode_name & ", pipe " & integer'image(pipe(1)) & " " & integer'image(pipe(2)) & " " &
      integer'image(pipe(3)) & " " & integer'image(pipe(4)) & " " & integer'image(pipe(5));
    report "delayed sample " & integer'image(sample'delayed(1 ns).value) & " " & sample'delayed(1 ns).tag &
      ", now " & integer'image(sample.value) & " " & sample.tag;
    for r in 0 to 2 loop
      report "grid row " & integer'image(r) & ": " & integer'image(grid(r, 0)) & " " & integer'image(grid(r, 1)) &
        " " & integer'image(grid(r, 2)) & " " & integer'image(grid(r, 3));
    end loop;
    wait;
  end process;
end architecture;
