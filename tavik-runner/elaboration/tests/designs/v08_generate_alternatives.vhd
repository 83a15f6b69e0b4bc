-- If generates with elsif and else branches and case generates, each with alternative labels; the
-- chosen alternative's declarations and the path names of what it holds.
entity tb is
  generic (mode : natural := 2; width : positive := 3);
end entity;
architecture sim of tb is
  signal total : natural := 0;
begin
  pick : if one : mode = 1 generate
    constant name : string := "one";
  begin
    total <= 1;
  elsif two : mode = 2 generate
    constant name : string := "two";
    signal local : natural := 20;
  begin
    total <= local + width;
    process begin report "branch " & name & " " & local'path_name; wait; end process;
  end two;
  else other : generate
    total <= 99;
  end generate pick;

  sel : case width generate
    when small : 1 | 2 =>
      process begin report "small width"; wait; end process;
    when three : 3 =>
      signal s : bit_vector(width - 1 downto 0) := (others => '1');
    begin
      process begin report "width three " & to_string(s) & " " & s'path_name; wait; end process;
    end three;
    when others =>
      process begin report "other width"; wait; end process;
  end generate sel;

  bits : for i in width - 1 downto 0 generate
    constant weight : natural := 2 ** i;
  begin
    even : if i mod 2 = 0 generate
      process begin report "even bit " & integer'image(i) & " weight " & integer'image(weight); wait; end process;
    end generate;
  end generate;

  process
  begin
    wait for 1 ns;
    report "total " & integer'image(total);
    wait;
  end process;
end architecture;
