-- An attribute of a protected type body whose value is not static is evaluated for each object when the
-- object is made, from that object's fields; every read of it in the object's methods gives that value.
entity tb is
end entity;
architecture sim of tb is
  constant level : integer := 7;
  type counter is protected
    procedure bump;
    impure function get return integer;
    impure function tag return string;
  end protected;
  type counter is protected body
    variable n : integer := level;
    attribute weight : integer;
    attribute text : string;
    constant base : integer := 3;
    attribute weight of base : constant is n + 5;
    attribute text of base : constant is "made at " & integer'image(n);
    procedure bump is
    begin
      n := n + base'weight;
    end procedure;
    impure function get return integer is
    begin
      return n;
    end function;
    impure function tag return string is
    begin
      return base'text;
    end function;
  end protected body;
  shared variable c : counter;
begin
  process
    variable d : counter;
  begin
    c.bump;
    c.bump;
    d.bump;
    report "c " & integer'image(c.get) & " d " & integer'image(d.get) & ", " & c.tag & ", " & d.tag;
    wait;
  end process;
end architecture;
