-- Actuals of generic subprograms that read the objects of the instance that names them: the subprogram
-- reads those objects wherever the instance it is given to calls it, also through an instance in between
-- that passes it on, and from inside a generate body.
entity leaf is
  generic (impure function level return integer; tag : string);
end entity;
architecture a of leaf is
begin
  process
  begin
    for i in 1 to 2 loop
      report tag & " " & integer'image(level);
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture;

entity mid is
  generic (impure function level return integer);
end entity;
architecture a of mid is
  signal own : integer := 100;
  impure function both return integer is
  begin
    return own + level;
  end function;
begin
  inner : entity work.leaf generic map (level => level, tag => "passed on");
  summed : entity work.leaf generic map (level => both, tag => "summed");
end architecture;

entity tb is
end entity;
architecture a of tb is
  signal s : integer := 7;
  signal t : integer := 20;
  constant offset : integer := 3;
  impure function read_s return integer is
  begin
    return s;
  end function;
  impure function read_t return integer is
  begin
    return t + offset;
  end function;
begin
  s <= 8 after 500 ps;
  t <= 30 after 500 ps;
  us : entity work.leaf generic map (level => read_s, tag => "s");
  ut : entity work.leaf generic map (level => read_t, tag => "t");
  um : entity work.mid generic map (level => read_t);
  lanes : for i in 1 to 2 generate
    signal lane : integer := i * 1000;
    impure function read_lane return integer is
    begin
      return lane + s;
    end function;
  begin
    ul : entity work.leaf generic map (level => read_lane, tag => "lane" & integer'image(i));
  end generate;
end architecture;
