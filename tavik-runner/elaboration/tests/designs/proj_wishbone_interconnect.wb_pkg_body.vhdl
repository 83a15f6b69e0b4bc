package body wb_pkg is
  function wb_idle(aw, dw : positive) return wb_req_t is
    variable r : wb_req_t(adr(aw - 1 downto 0), dat(dw - 1 downto 0), sel(dw / 8 - 1 downto 0));
  begin
    r.cyc := '0';
    r.stb := '0';
    r.we  := '0';
    r.adr := (others => '0');
    r.dat := (others => '0');
    r.sel := (others => '0');
    return r;
  end function;

  function wb_rsp_idle(dw : positive) return wb_rsp_t is
  begin
    return (ack => '0', err => '0', dat => (dw - 1 downto 0 => '0'));
  end function;

  function in_window(adr : std_ulogic_vector; w : addr_window_t) return boolean is
    constant a : unsigned(31 downto 0) := resize(unsigned(adr), 32);
    constant b : unsigned(31 downto 0) := unsigned(w.base);
  begin
    return a >= b and a - b < w.size;
  end function;

  function decode(adr : std_ulogic_vector; map_c : addr_map_t) return natural is
  begin
    for i in map_c'range loop
      if in_window(adr, map_c(i)) then
        return i - map_c'low;
      end if;
    end loop;
    return map_c'length;
  end function;

  function overlapping(map_c : addr_map_t) return boolean is
  begin
    for i in map_c'range loop
      for j in map_c'range loop
        if i < j and (in_window(map_c(j).base, map_c(i)) or in_window(map_c(i).base, map_c(j))) then
          return true;
        end if;
      end loop;
    end loop;
    return false;
  end function;

  function clog2(n : positive) return natural is
  begin
    for r in 0 to 31 loop
      if 2 ** r >= n then
        return r;
      end if;
    end loop;
    return 32;
  end function;
end package body wb_pkg;
