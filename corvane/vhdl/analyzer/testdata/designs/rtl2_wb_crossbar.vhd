-- A Wishbone-style crossbar: master and slave records with user-defined "or"
-- operators folded over arrays, address layouts given as array generics of
-- unconstrained vectors, a round-robin arbiter per slave built from a rotate
-- and a priority encoder, and per-master address decode by base and mask.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r2wb_pkg is
  constant ADDR_W : natural := 32;
  constant DATA_W : natural := 32;
  subtype addr_t is std_logic_vector(ADDR_W - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  type addr_array is array (natural range <>) of addr_t;

  type wb_m2s is record
    cyc, stb, we : std_logic;
    adr : addr_t;
    sel : std_logic_vector(DATA_W / 8 - 1 downto 0);
    dat : data_t;
  end record;
  type wb_s2m is record
    ack, err, stall : std_logic;
    dat : data_t;
  end record;
  type wb_m2s_array is array (natural range <>) of wb_m2s;
  type wb_s2m_array is array (natural range <>) of wb_s2m;

  constant WB_M2S_IDLE : wb_m2s := ('0', '0', '0', (others => '0'), (others => '0'), (others => '0'));
  constant WB_S2M_IDLE : wb_s2m := (ack | err => '0', stall => '0', dat => (others => '0'));

  function "or" (l, r : wb_s2m) return wb_s2m;
  function "and" (l : wb_m2s; r : std_logic) return wb_m2s;
  function rotate (v : std_logic_vector; n : natural) return std_logic_vector;
  function first_one (v : std_logic_vector) return natural;
  function one_hot (n, width : natural) return std_logic_vector;
end package;

package body r2wb_pkg is
  function "or" (l, r : wb_s2m) return wb_s2m is
  begin
    return (ack => l.ack or r.ack, err => l.err or r.err, stall => l.stall or r.stall, dat => l.dat or r.dat);
  end function;

  function "and" (l : wb_m2s; r : std_logic) return wb_m2s is
    variable o : wb_m2s := l;
  begin
    o.cyc := l.cyc and r;
    o.stb := l.stb and r;
    return o;
  end function;

  function rotate (v : std_logic_vector; n : natural) return std_logic_vector is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
    variable r : std_logic_vector(v'length - 1 downto 0);
  begin
    for i in nv'range loop
      r(i) := nv((i + n) mod v'length);
    end loop;
    return r;
  end function;

  function first_one (v : std_logic_vector) return natural is
    alias nv : std_logic_vector(0 to v'length - 1) is v;
  begin
    for i in nv'reverse_range loop
      if nv(i) = '1' then
        return v'length - 1 - i;
      end if;
    end loop;
    return 0;
  end function;

  function one_hot (n, width : natural) return std_logic_vector is
    variable r : std_logic_vector(width - 1 downto 0) := (others => '0');
  begin
    r(n) := '1';
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2wb_pkg.all;

entity r2wb_arbiter is
  generic (N : positive := 3);
  port (clk, rst : in std_logic; req : in std_logic_vector(N - 1 downto 0); done : in std_logic;
        gnt : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of r2wb_arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
  signal gnt_r : std_logic_vector(N - 1 downto 0) := (others => '0');
begin
  process (clk)
    variable rot : std_logic_vector(N - 1 downto 0);
    variable win : natural range 0 to N - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        gnt_r <= (others => '0');
      elsif gnt_r = (gnt_r'range => '0') or (done = '1') then
        rot := rotate(req, (last + 1) mod N);
        if or rot then
          win := (first_one(rot) + last + 1) mod N;
          gnt_r <= one_hot(win, N);
          last <= win;
        else
          gnt_r <= (others => '0');
        end if;
      end if;
    end if;
  end process;
  gnt <= gnt_r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2wb_pkg.all;

entity r2wb_crossbar is
  generic (
    MASTERS : positive := 2;
    SLAVES  : positive := 3;
    BASES   : addr_array := (x"0000_0000", x"0001_0000", x"8000_0000");
    MASKS   : addr_array := (x"FFFF_0000", x"FFFF_0000", x"8000_0000")
  );
  port (
    clk, rst : in std_logic;
    m_i : in  wb_m2s_array(0 to MASTERS - 1);
    m_o : out wb_s2m_array(0 to MASTERS - 1);
    s_o : out wb_m2s_array(0 to SLAVES - 1);
    s_i : in  wb_s2m_array(0 to SLAVES - 1)
  );
begin
  assert BASES'length = SLAVES and MASKS'length = SLAVES
    report "crossbar layout has " & integer'image(BASES'length) & " bases for " & integer'image(SLAVES) & " slaves"
    severity failure;
end entity;

architecture rtl of r2wb_crossbar is
  type matrix_t is array (0 to SLAVES - 1) of std_logic_vector(MASTERS - 1 downto 0);
  signal req, gnt : matrix_t;
  constant BASE_N : addr_array(0 to SLAVES - 1) := BASES;
  constant MASK_N : addr_array(0 to SLAVES - 1) := MASKS;
begin
  decode : for s in 0 to SLAVES - 1 generate
    per_master : for m in 0 to MASTERS - 1 generate
      req(s)(m) <= m_i(m).cyc when (m_i(m).adr and MASK_N(s)) = BASE_N(s) else '0';
    end generate;

    arb : entity work.r2wb_arbiter
      generic map (N => MASTERS)
      port map (clk => clk, rst => rst, req => req(s), done => s_i(s).ack or s_i(s).err, gnt => gnt(s));

    mux : process (all)
      variable o : wb_m2s;
    begin
      o := WB_M2S_IDLE;
      for m in 0 to MASTERS - 1 loop
        if gnt(s)(m) = '1' then
          o := m_i(m) and req(s)(m);
        end if;
      end loop;
      s_o(s) <= o;
    end process;
  end generate;

  back : process (all)
    variable acc : wb_s2m;
  begin
    for m in 0 to MASTERS - 1 loop
      acc := WB_S2M_IDLE;
      for s in 0 to SLAVES - 1 loop
        if gnt(s)(m) = '1' then
          acc := acc or s_i(s);
        end if;
      end loop;
      if m_i(m).cyc = '1' and acc.ack = '0' and (or std_logic_vector'(req(0)(m) & req(SLAVES - 1)(m))) = '0' then
        acc.err := m_i(m).stb;
      end if;
      m_o(m) <= acc;
    end loop;
  end process;
end architecture;
