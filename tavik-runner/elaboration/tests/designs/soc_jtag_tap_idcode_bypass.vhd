-- A JTAG TAP controller: the sixteen-state machine clocked on TCK rising
-- edges with an asynchronous TRST, a 4-bit instruction register, IDCODE,
-- BYPASS and a user data register, with TDO launched on the falling edge
-- and tristated outside the shift states. The bench drives TMS/TDI as a
-- debugger would and reads back the IDCODE and a user register.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity jtag_tap is
  generic (IDCODE : std_logic_vector(31 downto 0));
  port (tck, tms, tdi, trst_n : in std_logic;
        tdo : out std_logic;
        user_q : buffer std_logic_vector(7 downto 0);
        state_name : out string(1 to 4));
end entity;

architecture rtl of jtag_tap is
  type tap_t is (TLR, RTI, SEL_DR, CAP_DR, SH_DR, EX1_DR, PAU_DR, EX2_DR, UPD_DR,
                 SEL_IR, CAP_IR, SH_IR, EX1_IR, PAU_IR, EX2_IR, UPD_IR);
  type names_t is array (tap_t) of string(1 to 4);
  constant NAMES : names_t := ("TLR ", "RTI ", "SDR ", "CDR ", "SHDR", "E1DR", "PDR ", "E2DR", "UDR ",
                               "SIR ", "CIR ", "SHIR", "E1IR", "PIR ", "E2IR", "UIR ");
  signal st : tap_t := TLR;
  constant I_IDCODE : std_logic_vector(3 downto 0) := "0001";
  constant I_USER   : std_logic_vector(3 downto 0) := "1000";
  constant I_BYPASS : std_logic_vector(3 downto 0) := "1111";
  signal ir, ir_sh : std_logic_vector(3 downto 0) := I_IDCODE;
  signal dr_sh : std_logic_vector(31 downto 0);
  signal tdo_r : std_logic := '0';
  signal tdo_en : boolean := false;
begin
  state_name <= NAMES(st);

  fsm : process (tck, trst_n)
  begin
    if trst_n = '0' then
      st <= TLR;
    elsif rising_edge(tck) then
      case st is
        when TLR    => if tms = '1' then st <= TLR; else st <= RTI; end if;
        when RTI    => if tms = '1' then st <= SEL_DR; end if;
        when SEL_DR => if tms = '1' then st <= SEL_IR; else st <= CAP_DR; end if;
        when CAP_DR | SH_DR => if tms = '1' then st <= EX1_DR; else st <= SH_DR; end if;
        when EX1_DR => if tms = '1' then st <= UPD_DR; else st <= PAU_DR; end if;
        when PAU_DR => if tms = '1' then st <= EX2_DR; end if;
        when EX2_DR => if tms = '1' then st <= UPD_DR; else st <= SH_DR; end if;
        when UPD_DR | UPD_IR => if tms = '1' then st <= SEL_DR; else st <= RTI; end if;
        when SEL_IR => if tms = '1' then st <= TLR; else st <= CAP_IR; end if;
        when CAP_IR | SH_IR => if tms = '1' then st <= EX1_IR; else st <= SH_IR; end if;
        when EX1_IR => if tms = '1' then st <= UPD_IR; else st <= PAU_IR; end if;
        when PAU_IR => if tms = '1' then st <= EX2_IR; end if;
        when EX2_IR => if tms = '1' then st <= UPD_IR; else st <= SH_IR; end if;
      end case;
    end if;
  end process;

  regs : process (tck, trst_n)
  begin
    if trst_n = '0' then
      ir <= I_IDCODE;
      user_q <= (others => '0');
    elsif rising_edge(tck) then
      case st is
        when TLR => ir <= I_IDCODE;
        when CAP_IR => ir_sh <= "0101";
        when SH_IR => ir_sh <= tdi & ir_sh(3 downto 1);
        when UPD_IR => ir <= ir_sh;
        when CAP_DR =>
          case ir is
            when I_IDCODE => dr_sh <= IDCODE;
            when I_USER => dr_sh <= x"000000" & user_q;
            when others => dr_sh <= (others => '0');
          end case;
        when SH_DR =>
          case ir is
            when I_IDCODE => dr_sh <= tdi & dr_sh(31 downto 1);
            when I_USER => dr_sh(7 downto 0) <= tdi & dr_sh(7 downto 1);
            when others => dr_sh(0) <= tdi;
          end case;
        when UPD_DR =>
          if ir = I_USER then user_q <= dr_sh(7 downto 0); end if;
        when others => null;
      end case;
    end if;
  end process;

  out_reg : process (tck)
  begin
    if falling_edge(tck) then
      tdo_en <= st = SH_DR or st = SH_IR;
      if st = SH_IR then tdo_r <= ir_sh(0); else tdo_r <= dr_sh(0); end if;
    end if;
  end process;
  tdo <= tdo_r when tdo_en else 'Z';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant ID : std_logic_vector(31 downto 0) := x"4BA00477";
  signal tck, tms, tdi : std_logic := '0';
  signal trst_n : std_logic := '0';
  signal tdo : std_logic;
  signal user_q : std_logic_vector(7 downto 0);
  signal sname : string(1 to 4);
begin
  tap : entity work.jtag_tap generic map (ID) port map (tck, tms, tdi, trst_n, tdo, user_q, sname);

  process
    procedure clock(m, d : std_logic) is
    begin
      tms <= m; tdi <= d;
      wait for 10 ns; tck <= '1';
      wait for 10 ns; tck <= '0';
    end procedure;
    procedure moves(seq : std_logic_vector) is
    begin
      for i in seq'range loop clock(seq(i), '0'); end loop;
    end procedure;
    -- shift n bits in from d (lsb first), exit on the last; returns what TDO gave
    procedure shift(d : std_logic_vector; q : out std_logic_vector) is
      variable r : std_logic_vector(d'length - 1 downto 0);
      alias dd : std_logic_vector(d'length - 1 downto 0) is d;
    begin
      for i in 0 to d'length - 1 loop
        tms <= '1' when i = d'length - 1 else '0';
        tdi <= dd(i);
        wait for 10 ns; tck <= '1';
        r(i) := tdo;
        wait for 10 ns; tck <= '0';
      end loop;
      q := r;
    end procedure;
    variable id_got : std_logic_vector(31 downto 0);
    variable b : std_logic_vector(7 downto 0);
    variable ir_cap : std_logic_vector(3 downto 0);
  begin
    wait for 15 ns;
    trst_n <= '1';
    moves("11111");
    assert sname = "TLR " report "not in reset" severity error;
    moves("0100");                         -- RTI, SEL_DR, CAP_DR, SH_DR
    assert sname = "SHDR" report "not in shift-dr: " & sname severity error;
    shift(x"00000000", id_got);
    moves("10");                           -- UPD_DR, RTI
    report "IDCODE read " & to_hstring(id_got);
    assert id_got = ID report "idcode mismatch" severity error;
    -- load USER instruction, capture value is "0101"-aligned
    moves("1100");                         -- SEL_DR, SEL_IR, CAP_IR, SH_IR
    shift("1000", ir_cap);
    assert ir_cap = "0101" report "ir capture " & to_string(ir_cap) severity error;
    moves("10");
    moves("100");
    shift(x"A5", b);
    moves("10");
    assert user_q = x"A5" report "user register not updated" severity error;
    moves("100");
    shift(x"3C", b);
    moves("10");
    report "user register readback " & to_hstring(b) & ", now " & to_hstring(user_q);
    assert b = x"A5" and user_q = x"3C" report "user readback wrong" severity error;
    -- bypass: one-cycle delay through the chain
    moves("1100"); shift("1111", ir_cap); moves("10");
    moves("100");
    shift("10110", b(4 downto 0));
    moves("10");
    report "bypass out " & to_string(b(4 downto 0));
    assert b(4 downto 1) = "0110" report "bypass wrong" severity error;
    assert tdo = 'Z' report "tdo driven outside shift" severity error;
    trst_n <= '0';
    wait for 1 ns;
    assert sname = "TLR " report "trst ignored" severity error;
    wait;
  end process;
end architecture;
