-- A generic subprogram whose actual reads a signal of the architecture that declares it reads that
-- architecture's signal, not one of the instance that calls it.
entity ent is
  generic (impure function level return integer);
end;
architecture a of ent is
begin
  process
  begin
    report integer'image(level);
    wait;
  end process;
end;

entity tb is
end;
architecture a of tb is
  signal s : integer := 7;
  impure function read_s return integer is
  begin
    return s;
  end;
begin
  u : entity work.ent generic map (level => read_s);
end;
