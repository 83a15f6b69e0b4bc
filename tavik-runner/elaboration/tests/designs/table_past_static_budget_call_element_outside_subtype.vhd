-- A table past the static budget with named rows, one element given by a function call whose value lies
-- outside the element subtype: elaboration reports it at that element.
entity tb is
end entity;

architecture sim of tb is
  subtype byte is integer range 0 to 255;
  type row_t is array (0 to 1023) of byte;
  type table_t is array (0 to 4199) of row_t;
  function pass(x : integer) return integer is
  begin
    return x;
  end function;
  constant T : table_t := (0 => (others => 1), 1 => (0 => 5, 1 => pass(300), 2 to 1023 => 7),
                           2 to 4199 => (others => pass(0)));
begin
  process
  begin
    report "not reached " & integer'image(T(1)(1));
    wait;
  end process;
end architecture;
