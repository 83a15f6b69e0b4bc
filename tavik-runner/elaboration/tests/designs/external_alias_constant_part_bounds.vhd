-- An external name of an alias of a part of a constant: a scalar part named with a subtype of other bounds.
entity dut is
end entity;
architecture rtl of dut is
  type rec is record
    a : integer;
    b : bit_vector(3 downto 0);
  end record;
  constant c : bit_vector(7 downto 0) := x"A5";
  constant r : rec := (a => 7, b => "0110");
  alias lo is c(3 downto 0);
  alias ra is r.a;
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  process
    alias n is <<constant .tb.u.ra : natural>>;
  begin
    report "read";
    wait;
  end process;
end architecture;
