-- Nested subprograms read and write the variables of their process between loop rounds
entity tb is
end entity;

architecture sim of tb is
  type table_t is array (0 to 7) of natural;
  constant WEIGHTS : table_t := (3, 1, 4, 1, 5, 9, 2, 6);
  signal base : natural := 10;
begin
  process
    variable total : natural := 0;
    variable calls : natural := 0;
    variable acc   : table_t := (others => 0);
    variable scale : natural := 1;

    impure function weighted(i : natural) return natural is
    begin
      calls := calls + 1;
      return WEIGHTS(i) * scale;
    end function;

    procedure bump(i : natural) is
      procedure twice is
      begin
        acc(i) := acc(i) + 2 * scale;
        total := total + 1;
      end procedure;
    begin
      twice;
      scale := scale + 1;
    end procedure;

    variable x : natural;
  begin
    for round in 0 to 2 loop
      for i in acc'range loop
        x := base + weighted(i);
        total := total + x;
        if i mod 2 = 0 then
          bump(i);
        end if;
        total := total + scale + base;
      end loop;
    end loop;
    report "total=" & integer'image(total) & " calls=" & integer'image(calls) & " scale=" &
      integer'image(scale);
    for i in acc'range loop
      report "acc(" & integer'image(i) & ")=" & integer'image(acc(i));
    end loop;
    wait;
  end process;
end architecture;
