entity tb is
  generic (N : integer := 1000);
end entity;
architecture a of tb is
  type sb_t is protected
    procedure push(v : integer);
    impure function check(v : integer) return boolean;
    impure function errors return integer;
    impure function matched return integer;
  end protected;
  type sb_t is protected body
    type int_array is array (0 to 255) of integer;
    variable q : int_array;
    variable rd, wr : natural := 0;
    variable errs, oks : integer := 0;
    procedure push(v : integer) is
    begin
      q(wr) := v;
      wr := (wr + 1) mod 256;
    end procedure;
    impure function check(v : integer) return boolean is
      variable e : integer;
    begin
      e := q(rd);
      rd := (rd + 1) mod 256;
      if e = v then oks := oks + 1; return true; end if;
      errs := errs + 1;
      return false;
    end function;
    impure function errors return integer is begin return errs; end function;
    impure function matched return integer is begin return oks; end function;
  end protected body;
  shared variable sb : sb_t;
begin
  process
    variable ok : boolean;
  begin
    for i in 1 to N loop
      sb.push(i * 3);
      if i mod 8 = 0 then
        for j in i - 7 to i loop
          if j mod 1000 = 999 then ok := sb.check(j); else ok := sb.check(j * 3); end if;
        end loop;
      end if;
    end loop;
    report "sb " & integer'image(sb.matched) & " " & integer'image(sb.errors);
    wait;
  end process;
end architecture;
