-- String and integer_vector generics given by literals, concatenations, slices and aggregates: their
-- 'left, 'right and direction, and a constant declared with the generic's 'range.
entity named is
  generic (NAME : string := "uart0"; IDS : integer_vector := (4, 5));
end entity;
architecture a of named is
  constant UPPER : string(NAME'range) := NAME;
begin
  process begin
    report "'" & NAME & "' left " & integer'image(NAME'left) & " right " & integer'image(NAME'right)
      & " len " & integer'image(NAME'length) & " last char " & NAME(NAME'right)
      & " ids " & integer'image(IDS'left) & ".." & integer'image(IDS'right) & " asc " & boolean'image(IDS'ascending)
      & " upper'left " & integer'image(UPPER'left);
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture sim of tb is
  constant PREFIX : string(3 to 6) := "core";
  constant NUMS : integer_vector(10 downto 8) := (1, 2, 3);
begin
  a : entity work.named;
  b : entity work.named generic map (NAME => PREFIX & "1", IDS => NUMS);
  c : entity work.named generic map (NAME => PREFIX(4 to 5), IDS => NUMS(9 downto 8) & 7);
  d : entity work.named generic map (NAME => "" & PREFIX, IDS => (5 to 6 => 0));
  e : entity work.named generic map (NAME => (1 => 'x'), IDS => 0 & NUMS);
end architecture;
