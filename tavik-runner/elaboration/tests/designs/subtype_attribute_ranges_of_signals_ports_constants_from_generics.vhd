entity cell is
  generic (w : positive; lo : integer := 0);
  port (x : in integer range lo to lo + 2**w - 1; y : out integer range -w to w);
end;
architecture a of cell is
  signal acc : integer range 2**w - 1 downto -(2**w) := 0;
  constant limit : integer range lo to lo + w := lo + 1;
  impure function acc_span return string is
  begin
    return integer'image(acc'subtype'high) & " " & boolean'image(acc'subtype'ascending);
  end;
begin
  process
    variable count : natural range 0 to w := 0;
  begin
    wait for 1 ns;
    report cell'path_name & " x " & integer'image(x'subtype'low) & " to " & integer'image(x'subtype'high)
      & ", y " & integer'image(y'subtype'left) & " to " & integer'image(y'subtype'right)
      & ", acc " & integer'image(acc'subtype'left) & " downto " & integer'image(acc'subtype'right)

      & ", limit high " & integer'image(limit'subtype'high)
      & ", count high " & integer'image(count'subtype'high)
      & ", lo'subtype high " & integer'image(lo'subtype'high) & ", acc span " & acc_span;
    y <= y'subtype'high;
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is
  type in_array is array (natural range <>) of integer range 3 to 3;
  type int_array is array (natural range <>) of integer;
  signal xs : in_array(1 to 3) := (others => 3);
  signal ys : int_array(1 to 3);
begin
  g : for i in 1 to 3 generate
    u : entity work.cell generic map (w => i + 2, lo => i) port map (x => xs(i), y => ys(i));
  end generate;
  process begin
    wait for 2 ns;
    for i in ys'range loop
      report "ys(" & integer'image(i) & ") = " & integer'image(ys(i));
    end loop;
    wait;
  end process;
end;
