-- Two user-defined attributes whose extended names differ only in case are distinct; a static use
-- of one must take its own specification's value.
entity tb is
end entity;

architecture a of tb is
  attribute \w\ : integer;
  attribute \W\ : integer;
  constant c : integer := 0;
  attribute \w\ of c : constant is 1;
  attribute \W\ of c : constant is 2;
  constant upper : integer := c'\W\;
  constant lower : integer := c'\w\;
begin
  process
  begin
    report "lower " & integer'image(lower) & " upper " & integer'image(upper) & " dynamic " &
      integer'image(c'\w\) & " " & integer'image(c'\W\);
    case upper is
      when 2 => report "case sees 2";
      when others => report "case sees other";
    end case;
    wait;
  end process;
end architecture;
