-- Objects declared with an alias of a scalar subtype whose range is known only at run time: the alias
-- stands for the subtype, its range checks assignments and parameters, and its attributes read the range.
entity tb is end entity;

architecture sim of tb is
begin
  process
    variable depth : natural := 4;
    subtype level_t is natural range 0 to depth;
    alias fill_t is level_t;
    variable fill : fill_t := 3;
    type fills_t is array (1 to 2) of fill_t;
    variable fills : fills_t := (others => 1);
    function grow(x : fill_t) return fill_t is
    begin
      return x + 1;
    end function;
  begin
    report "fill_t " & integer'image(fill_t'low) & " to " & integer'image(fill_t'high) & ", fill " &
           fill_t'image(fill) & ", after " & integer'image(fill_t'succ(fill)) & ", parsed " &
           integer'image(fill_t'value("2"));
    for level in fill_t loop
      if level = fill then
        report "level " & integer'image(level) & " reached";
      end if;
    end loop;
    fills(2) := grow(fill);
    report "fills " & integer'image(fills(1)) & " " & integer'image(fills(2));
    fill := grow(fills(2));
    report "not reached";
    wait;
  end process;
end architecture;
