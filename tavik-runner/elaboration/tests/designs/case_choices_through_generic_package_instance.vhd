-- Case choices named through an instance of a generic package, which fixes their values: the last slot of
-- a ring (`ring8.slot'high`), a range of slots below it, and the instance's generic itself.
package ring_geometry is
  generic (depth : positive);
  subtype slot is natural range 0 to depth - 1;
  constant half : natural := depth / 2;
end package;

package ring8 is new work.ring_geometry generic map (depth => 8);

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable position : natural := 0;
    variable names : string(1 to 10);
  begin
    for i in 0 to 9 loop
      case position is
        when work.ring8.slot'high => names(i + 1) := 'L';
        when 0 to work.ring8.half - 1 => names(i + 1) := 'F';
        when work.ring8.depth => names(i + 1) := 'X';
        when others => names(i + 1) := 'B';
      end case;
      position := position + 1;
    end loop;
    report "positions: " & names;
    wait;
  end process;
end architecture;
